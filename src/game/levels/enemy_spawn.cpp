/*
 * Turns a line-up row into enemy units standing on the scene's spawn markers. spawnLineUp parses
 * the row, looks up a hero template for each unit and hands it to GameManager::spawnEnemy, which
 * resolves the marker with markerPoint and builds the unit with placeEnemyUnit. A failure is
 * logged and costs only the unit concerned, except that running out of markers ends the row.
 */
#include "game/levels/enemy_spawn.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/levels/line_up.h"

namespace game {

namespace {

// Agrees with templateKindOfLetter on "f", "n" and "p". A letter such as "x" gets ATK_NEAR here
// but the ATK_PHEP template there.
TYPE_PLAYER kindOfLetter(const std::string& letter) {
    if (letter == "f") return TYPE_PLAYER::ATK_FAR;
    if (letter == "p") return TYPE_PLAYER::ATK_PHEP;
    return TYPE_PLAYER::ATK_NEAR;
}

// "f" takes an archer, "n" a melee hero and every other letter a mage template.
TYPE_PLAYER templateKindOfLetter(const std::string& letter) {
    if (letter == "f") return TYPE_PLAYER::ATK_FAR;
    if (letter == "n") return TYPE_PLAYER::ATK_NEAR;
    return TYPE_PLAYER::ATK_PHEP;
}

}  // namespace

eng::ObjectRef placeEnemyUnit(GameManager& gm, const eng::ObjectRef& templ, glm::vec3 position, const std::string& name,
                              TYPE_PLAYER kind, int level, bool markEnemy) {
    eng::Engine& engine = gm.engine();
    // Both template checks come before the spawn, so a rejected unit leaves nothing in the scene
    // and nothing in listAllEnemy.
    if (!templ) {
        engine.log().error("no template for the enemy unit " + name + "; it is skipped");
        return {};
    }
    if (templ->getComponent<PlayerController>() == nullptr) {
        engine.log().error("template " + templ->name() + " has no PlayerController; the enemy unit " + name +
                           " is skipped");
        return {};
    }
    eng::ObjectRef unit = engine.spawn(templ, position, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    unit->setName(name);
    unit->setTag("Enemy");
    auto* pc = unit->getComponent<PlayerController>();
    if (markEnemy) pc->isEnemy = true;
    // The kind, level and cell must be written before LoadPlayer, so that it runs on this unit's
    // values and not on those copied from the template.
    pc->typePlayer = kind;
    pc->indexLevel = level;
    pc->indexColumn = -1;
    pc->indexRow = -1;
    pc->LoadPlayer();
    unit->setParent(gm.ParentListPlayer, true);
    gm.listAllEnemy.push_back(unit);
    return unit;
}

std::optional<glm::vec3> markerPoint(const GameManager& gm, int marker, float height, std::string_view unitName) {
    // A negative number, one past the end and an empty list entry all become null here and share
    // the error below.
    const eng::SceneObject* m = marker >= 0 && marker < static_cast<int>(gm.listPosShowEnemy.size())
                                    ? gm.listPosShowEnemy[static_cast<size_t>(marker)].get()
                                    : nullptr;
    if (m == nullptr) {
        gm.engine().log().error("no enemy spawn marker " + std::to_string(marker) + " (the scene has " +
                                std::to_string(gm.listPosShowEnemy.size()) + "); " + std::string(unitName) +
                                " is skipped");
        return std::nullopt;
    }
    const glm::vec3 p = m->position();
    // Only x and z come from the marker; its own y is replaced by the height.
    return glm::vec3(p.x, height, p.z);
}

eng::ObjectRef GameManager::spawnEnemy(eng::ObjectRef templ, TYPE_PLAYER kind, int level, int marker,
                                       const std::string& name) {
    const std::optional<glm::vec3> at = markerPoint(*this, marker, kEnemyHeroHeight, name);
    if (!at) return {};
    return placeEnemyUnit(*this, templ, *at, name, kind, level, true);
}

int spawnLineUp(GameManager& gm, std::string_view row, int levelIndex) {
    eng::Log& log = gm.engine().log();
    const ParsedLineUp lineUp = parseLineUp(row, 3);
    for (const std::string& bad : lineUp.rejected) {
        log.error("level " + std::to_string(levelIndex) + ": unreadable line-up group \"" + bad + "\"; it is skipped");
    }
    const int markers = static_cast<int>(gm.listPosShowEnemy.size());
    // k numbers the units across all groups and picks both marker and name: "2,2,f|1,1,n" uses
    // markers 0, 1 and 2. It also advances for a unit that fails, so created can end lower than k.
    int k = 0;
    int created = 0;
    for (const LineUpGroup& group : lineUp.groups) {
        // A count of zero or below parses as valid but creates no unit.
        for (int u = 0; u < group.count; ++u, ++k) {
            if (k >= markers) {
                log.error("level " + std::to_string(levelIndex) + ": the line-up needs more than " +
                          std::to_string(markers) + " spawn markers; the remaining units are skipped");
                return created;
            }
            const eng::ObjectRef templ = gm.heroTemplate(templateKindOfLetter(group.kind), group.level);
            if (!templ) continue;  // heroTemplate has logged it; the marker stays empty
            if (gm.spawnEnemy(templ, kindOfLetter(group.kind), group.level, k, "Enemy" + std::to_string(k))) {
                ++created;
            }
        }
    }
    return created;
}

}  // namespace game
