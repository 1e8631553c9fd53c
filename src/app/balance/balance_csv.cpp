/*
 * Writes the header, then one line per attempt, keeping the order of the runs and of their rows.
 */
#include "app/balance/balance_csv.h"

#include <cstdio>

namespace app::balance {

void writeCsv(const std::vector<SeedRun>& runs, std::ostream& out) {
    out << kCsvHeader << '\n';
    for (const SeedRun& run : runs) {
        for (const AttemptRow& r : run.rows) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f", r.fightSeconds);
            // The fields must stay in the order kCsvHeader names them, and they are written
            // unquoted, so a kind must not contain a comma.
            out << r.seed << ',' << r.level << ',' << r.kind << ',' << (r.won ? 1 : 0) << ',' << seconds << ','
                << r.coinsBefore << ',' << r.coinsAfter << ',' << r.heroes << ',' << r.bestLevel << ',' << r.retries
                << ',' << r.videosOffered << ',' << r.videosDeclined << '\n';
        }
    }
}

}  // namespace app::balance
