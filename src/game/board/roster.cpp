/*
 * Keeps the board's records, the unlocked levels and the spawned heroes in step with each other. A
 * record in listInfoPlayer is what occupies a cell and what gets saved; the scene object in
 * listAllPlayer is built from it. Spawning goes from the record to its cell's position, then
 * through heroTemplate to a configured unit. Unlocked levels are separate lists per kind, saved
 * when a new level is added.
 */
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/board/board_format.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hero_cards.h"
#include "game/core/hero_kinds.h"
#include "game/core/player_controller.h"
#include "game/core/saved_keys.h"

namespace game {

namespace {

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The pointer refers to an element inside listInfoPlayer, so adding or removing records can
// invalidate it. Use it at once and do not store it.
EntityInfoPlayer* GameManager::GetInfoPlayerFromList(int column, int row) {
    for (EntityInfoPlayer& r : listInfoPlayer) {
        if (r.indexColumn == column && r.indexRow == row) return &r;
    }
    return nullptr;
}

bool GameManager::CheckPosExistInListInfoPlayer(const EntityPosPlayer& entity) const {
    return std::any_of(listInfoPlayer.begin(), listInfoPlayer.end(), [&](const EntityInfoPlayer& r) {
        return r.indexColumn == entity.indexColumn && r.indexRow == entity.indexRow;
    });
}

// Cells are tried in the order of listPosContainerPlayer, so that order decides where new heroes
// appear. Occupancy is judged from the records, not from the spawned objects.
std::optional<EntityPosPlayer> GameManager::GetPosPlayerCreate() const {
    for (const EntityPosPlayer& p : listPosContainerPlayer) {
        if (!CheckPosExistInListInfoPlayer(p)) return p;
    }
    return std::nullopt;
}

void GameManager::SaveInfoPlayer() {
    // Written one frame later from the list as it is then, so several saves in one
    // frame write the same final text.
    const eng::ComponentRef<GameManager> self = refAs<GameManager>();
    eng::Engine& e = engine();
    // The manager may be gone when the action runs, so it is held by a weak reference and checked;
    // in that case nothing is written.
    e.actions().post([self, &e] {
        if (GameManager* gm = self.get())
            prefsOf(e).setString(keys::kListContainerPlayer, composeBoard(gm->listInfoPlayer));
    });
}

bool GameManager::isLevelUnlocked(TYPE_PLAYER kind, int level) const { return contains(unlockedLevels(kind), level); }
bool GameManager::CheckExistUnlockedPlayerNear(int index) const {
    return isLevelUnlocked(TYPE_PLAYER::ATK_NEAR, index);
}
bool GameManager::CheckExistUnlockedPlayerFar(int index) const { return isLevelUnlocked(TYPE_PLAYER::ATK_FAR, index); }
bool GameManager::CheckExistUnlockedPlayerPhep(int index) const {
    return isLevelUnlocked(TYPE_PLAYER::ATK_PHEP, index);
}

void GameManager::recordUnlockedLevel(TYPE_PLAYER kind, int level) {
    std::vector<int>& list = unlockedLevels(kind);
    // A level already listed returns early, which keeps the list free of duplicates and avoids a
    // needless save.
    if (contains(list, level)) return;
    list.push_back(level);
    prefs().setString(heroKind(kind).unlockedKey, composeLevelList(list));
}

void GameManager::openUnlockPanel(TYPE_PLAYER kind, int level) {
    eng::SceneObject* panel = UnlockHeroPanel.get();
    if (panel == nullptr || panel->activeInHierarchy()) return;
    eng::setActive(MainPanel, false);
    panel->setActive(true);
    if (auto* unlock = panel->getComponent<UnlockHeroGame>()) {
        // Kind and level must be set before LoadUnlockedPlayerPanel, so that the panel loads for
        // this hero and not for the values left from an earlier opening.
        unlock->typePlayer = kind;
        unlock->indexLevel = level;
        unlock->LoadUnlockedPlayerPanel();
    }
}

eng::ObjectRef GameManager::heroTemplate(TYPE_PLAYER kind, int level) const {
    const std::vector<eng::ObjectRef>& list = heroTemplates(kind);
    // A negative level, one past the end and an empty slot are all treated alike. With 10
    // templates, level 9 is the last valid one and level 10 gives an empty reference.
    if (level < 0 || level >= static_cast<int>(list.size()) || !list[static_cast<size_t>(level)]) {
        engine().log().error("no hero template for " + std::string(kindWord(kind)) + " level " +
                             std::to_string(level) + "; the hero is skipped");
        return {};
    }
    return list[static_cast<size_t>(level)];
}

eng::ObjectRef GameManager::spawnHeroOnCell(const EntityInfoPlayer& record) {
    eng::SceneObject* cell = cellAt(record.indexColumn, record.indexRow).get();
    if (cell == nullptr) return {};
    const glm::vec3 c = cell->position();
    return spawnHeroAt(record, {c.x, 0.77f, c.z});
}

eng::ObjectRef GameManager::spawnHeroAt(const EntityInfoPlayer& record, glm::vec3 position) {
    // The names bind by position, so they depend on the field order of EntityInfoPlayer: column,
    // row, kind, level.
    const auto [column, row, kind, level] = record;
    const eng::ObjectRef templ = heroTemplate(kind, level);
    if (!templ) return {};
    // The rotation is half a turn about the vertical axis.
    eng::ObjectRef hero = engine().spawn(templ, position, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    auto* pc = hero->getComponent<PlayerController>();
    if (pc != nullptr) {
        pc->typePlayer = kind;
        pc->indexLevel = level;
        pc->indexColumn = column;
        pc->indexRow = row;
        // LoadPlayer comes after the four fields, so it sees this record's kind, level and cell.
        pc->LoadPlayer();
        if (eng::TextMesh* label = pc->LinkPlayer_Txt.get()) label->object().setLocalEulerAngles({11.2f, 180.0f, 0.0f});
    }
    hero->setParent(ParentListPlayer, true);
    // The hero is listed even without a PlayerController; createPlayerOfKind relies on this growth
    // to detect success.
    listAllPlayer.push_back(hero);
    return hero;
}

}  // namespace game
