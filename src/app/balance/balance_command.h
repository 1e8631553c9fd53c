#pragma once

#include <ostream>

#include "app/command_line.h"

namespace app::balance {

// `mergefront balance ...`: plays the seeds, writes the CSV, prints the summary, and
// draws the charts or the merge-value table when asked. Returns the exit code: 0,
// 1 when a seed's game misbehaved or a chart could not be drawn, 2 for bad tables.
int runBalance(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app::balance
