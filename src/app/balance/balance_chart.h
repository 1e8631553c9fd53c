#pragma once

#include <filesystem>
#include <ostream>

namespace app::balance {

// Where scripts/balance-chart.py is in the source tree.
std::filesystem::path chartScript();

// Runs the chart script on `csv`, writing its PNG files into `dir`, when Python 3
// and matplotlib are there; otherwise says how to install them. True when drawn.
bool drawCharts(const std::filesystem::path& csv, const std::filesystem::path& dir, std::ostream& out,
                std::ostream& err);

}  // namespace app::balance
