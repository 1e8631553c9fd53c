#pragma once

#include <ostream>

#include "engine/core/engine.h"

namespace app::script {

// A stable text summary of the running scene, for expected-output comparisons:
//   scene NAME
//   units N            then per unit:  "  NAME [TAG] on CELL at (x, y, z)" or "... off the board at ..."
//   cells N            then per cell:  "  NAME" plus " highlighted" / " normal" when known
//   panels N           then per panel: "  NAME"
// Units are the active objects tagged "Player" or "Enemy"; a unit is on the cell
// whose volume footprint (x, z) holds its position. Cells are the active objects
// tagged "Grid"; panels the live UiPanel objects. Each list is sorted, numbers are
// rounded to 2 decimals.
void writeDump(const eng::Engine& engine, std::ostream& out);

}  // namespace app::script
