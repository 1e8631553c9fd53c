#pragma once

#include <string>

namespace bench {

// Every cell of the board in the saved format: a row of each kind (warriors in
// front, then archers, then mages), levels 0 to 4 along the row.
inline std::string fullBoard() {
    const char* kinds[] = {"near", "far", "phep"};
    std::string out;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (!out.empty()) out += "_";
            out += std::to_string(column) + "," + std::to_string(2 - row) + "," + kinds[row] + "," +
                   std::to_string(column);
        }
    }
    return out;
}

}  // namespace bench
