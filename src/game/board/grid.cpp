/*
 * Builds the board that heroes stand on. CreateGrid makes two passes: the first spawns the cells
 * and files them in GameGrid by column and then row, the second puts the listed heroes on them.
 * Cell looks come from the saved environment index, except on bonus levels, where the cells' line
 * decorations are hidden instead. cellAt is the bounds-checked way to read GameGrid back.
 */
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/settings/settings_store.h"
#include "game/board/item_grid_control.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"

namespace game {

namespace {

// Falls back to one static empty string, so the returned reference stays valid even for an index
// outside the list.
const std::string& materialAt(const std::vector<std::string>& list, int e) {
    static const std::string kNone;
    return e >= 0 && e < static_cast<int>(list.size()) ? list[static_cast<size_t>(e)] : kNone;
}

}  // namespace

// Out-of-range coordinates give an empty reference, as does a slot whose spawn failed, so callers
// test one result for both cases.
eng::ObjectRef GameManager::cellAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= static_cast<int>(GameGrid.size())) return {};
    const auto& col = GameGrid[static_cast<size_t>(column)];
    return row < static_cast<int>(col.size()) ? col[static_cast<size_t>(row)] : eng::ObjectRef();
}

// Sizes GameGrid up front, so a cell that fails to spawn leaves an empty slot and its neighbours
// keep their coordinates.
void GameManager::CreateGrid() {
    GameGrid.assign(static_cast<size_t>(numberColumn), std::vector<eng::ObjectRef>(static_cast<size_t>(numberRow)));
    const int environment = prefs().getInt(keys::kIndexImgMap, 0);
    for (int c = 0; c < numberColumn; ++c) {
        for (int r = 0; r < numberRow; ++r) {
            eng::ObjectRef cell = engine().spawn(ObjectGroundGrid);
            if (!cell) continue;
            GameGrid[static_cast<size_t>(c)][static_cast<size_t>(r)] = cell;
            cell->setPosition({static_cast<float>(c) * 0.2f, 0.0f, static_cast<float>(r) * 0.33333334f});
            cell->setParent(objectRef(), false);
            cell->setName("Ground (" + std::to_string(c) + "," + std::to_string(r) + ")");
            auto* grid = cell->getComponent<ItemGridControl>();
            if (grid == nullptr) continue;
            // Numbers cells along a row with a fixed stride of 5: column 2, row 1 gives 1 * 5 + 2
            // = 7. Indexes stay unique only while numberColumn is at most 5.
            grid->Index = r * 5 + c;
            grid->indexColumn = c;
            grid->indexRow = r;
            if (!isBonusLevel) {
                grid->showMaterial(materialAt(listMatGround, environment));
                // Entry 0 is the resting look and entry 1 the highlight; UnSelectItem and
                // SelectedItem pick them by these positions.
                grid->listGroundMaterial = {materialAt(listMatGround, environment), matGroundSelect};
            } else {
                for (const eng::ObjectRef& line : grid->listLineChild) {
                    eng::setActive(line, false);
                }
            }
        }
    }
    // Heroes come after every cell, so the cells' volumes stay ahead of the heroes'
    // in the physics order: a cell's overlap rule then runs before the hero's, which
    // the tutorial's drop cell relies on. Still column by column, row by row.
    for (int c = 0; c < numberColumn; ++c) {
        for (int r = 0; r < numberRow; ++r) {
            if (const EntityInfoPlayer* rec = GetInfoPlayerFromList(c, r)) {
                spawnHeroOnCell(*rec);
            }
        }
    }
    if (!isBonusLevel) {
        if (eng::MeshRenderer* area = meshRendererArea.get()) area->material = materialAt(listMatArea, environment);
        if (eng::MeshRenderer* outline = meshRendererOutline.get()) {
            outline->material = materialAt(listMatOutline, environment);
        }
    }
}

}  // namespace game
