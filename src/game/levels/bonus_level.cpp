// The bonus scene's line-up and boss: a preset pattern of level-0 melee heroes in
// place of the saved board, and a boss drawn from listBoss.
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_manager.h"
#include "game/core/saved_counter.h"
#include "game/core/saved_keys.h"

namespace game {

namespace {

// One preset of the bonus scene: the boss's level index is indexLevelBoss - 1; the
// hero cells are "column,row" pairs joined by "|".
struct EntityBonusLevel {
    int indexLevelBoss;
    std::string_view chuoiPosPlayer;
};

// The first ten bonus scenes play these in order; later ones draw one at random.
constexpr std::array<EntityBonusLevel, 10> kBonusPresets = {{
    {2, "0,0|1,0|2,0|3,0|4,0"},
    {4, "4,0|4,1|3,1|2,1|1,1|0,1|0,2"},
    {4, "4,2|4,1|3,1|2,1|1,1|0,1|0,0"},
    {5, "4,1|3,1|2,1|1,1|0,1|3,0|3,2|1,0|1,2"},
    {5, "4,1|3,1|2,1|1,1|0,1|1,0|1,2"},
    {5, "4,1|3,1|2,1|1,1|0,1|3,0|3,2"},
    {5, "4,1|3,1|2,1|1,1|0,1|4,2|3,2|2,2|1,2|0,2"},
    {6, "4,0|3,0|2,0|1,0|0,0|4,2|3,2|2,2|1,2|2,1"},
    {5, "4,0|3,0|2,0|1,0|0,0|4,1|3,1|2,1|1,1|0,1"},
    {6, "4,1|3,1|2,1|1,1|0,1|4,0|4,2|0,0|0,2"},
}};

std::optional<int> wholeNumber(std::string_view s) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The cell of one "column,row" part, when it is two numbers on the board.
std::optional<EntityPosPlayer> presetCell(std::string_view part, int columns, int rows) {
    const size_t comma = part.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto c = wholeNumber(part.substr(0, comma));
    const auto r = wholeNumber(part.substr(comma + 1));
    if (!c || !r || *c < 0 || *c >= columns || *r < 0 || *r >= rows) return std::nullopt;
    return EntityPosPlayer{*c, *r};
}

}  // namespace

void GameManager::LoadBonusLineUp() {
    // The saved board is set aside, not changed: nothing here saves it.
    listInfoPlayer.clear();
    eng::SettingsStore& p = prefs();
    const int n = incrementSaved(p, keys::kLvBonus);

    if (eng::SceneObject* hint = Tutorial_BonusLv.get()) {
        hint->setActive(n == 1 && p.getInt(keys::kTutorialBonusLv, 0) == 0);
    }

    const int count = static_cast<int>(kBonusPresets.size());
    int i = n - 1;
    if (i < 0) {
        engine().log().error("saved lvBonus " + std::to_string(n - 1) + " is negative; drawing a random preset");
    }
    if (i < 0 || i >= count) i = engine().random().rangeInt(0, count - 1);
    const EntityBonusLevel& preset = kBonusPresets[static_cast<size_t>(i)];
    indexLevelBonusBoss = preset.indexLevelBoss;

    std::string_view cells = preset.chuoiPosPlayer;
    while (true) {
        const size_t bar = cells.find('|');
        const std::string_view part = cells.substr(0, bar);
        if (const auto cell = presetCell(part, numberColumn, numberRow)) {
            listInfoPlayer.push_back({cell->indexColumn, cell->indexRow, TYPE_PLAYER::ATK_NEAR, 0});
        } else {
            engine().log().error("bonus preset " + std::to_string(i) + " has a cell off the board (\"" +
                                 std::string(part) + "\"); it is skipped");
        }
        if (bar == std::string_view::npos) break;
        cells.remove_prefix(bar + 1);
    }
}

void GameManager::CreateBonusBoss() {
    if (listBoss.empty()) {
        engine().log().error("the bonus scene has no boss templates; no boss is created");
        return;
    }
    const int b = engine().random().rangeInt(0, static_cast<int>(listBoss.size()) - 1);
    CreateBossByIndex(b, indexLevelBonusBoss - 1);
}

}  // namespace game
