/*
 * Carries out a balance run from its options: checks the tuning tables, prints the merge table if
 * asked, plays the seeds, then derives the CSV, the summary and the charts from the same runs. A
 * failed CSV write or a misbehaving seed only sets the exit code, so the summary is still printed.
 */
#include "app/balance/balance_command.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "app/balance/balance_chart.h"
#include "app/balance/balance_csv.h"
#include "app/balance/balance_summary.h"
#include "app/balance/merge_table.h"
#include "app/balance/seed_runs.h"
#include "engine/log/log.h"
#include "game/scenes/tuning.h"

namespace app::balance {

namespace {

// hardware_concurrency may return 0 when the count is unknown; at least one job must remain.
int defaultJobs() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// Reads the tables of --tuning once up front, so a bad file is one message here
// rather than an error in every game instance.
bool tuningReadable(const std::filesystem::path& dir, std::ostream& err) {
    eng::Log log;
    // The single message below stands in for the log's own lines.
    log.setEchoToStderr(false);
    game::Tuning t = game::Tuning::defaults();
    if (t.load(dir, log)) return true;
    err << "balance: --tuning " << dir.string() << ": no usable heroes.json there (see assets/heroes.json)\n";
    return false;
}

}  // namespace

int runBalance(const AppOptions& options, std::ostream& out, std::ostream& err) {
    const BalanceRequest& request = options.balance;
    if (!options.tuningDir.empty() && !tuningReadable(options.tuningDir, err)) return 2;
    const int jobs = request.jobs > 0 ? request.jobs : defaultJobs();
    int code = 0;
    if (request.mergeTable) {
        printMergeTable(fightMergeTable(options, jobs), out);
        out.flush();
    }
    // A request for the merge table alone ends here.
    if (request.levels <= 0) return code;

    const auto start = std::chrono::steady_clock::now();
    const std::vector<SeedRun> runs = playSeeds(options, jobs);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::filesystem::path csv = request.csv;
    // The chart script reads a file, so charts asked for without a CSV path get one in their own
    // directory. An error in creating the directory is not reported here; it shows when the CSV
    // cannot be written.
    if (csv.empty() && !request.chartDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(request.chartDir, ec);
        csv = request.chartDir / "balance.csv";
    }
    if (!csv.empty()) {
        std::ofstream file(csv, std::ios::binary);
        writeCsv(runs, file);
        // A stream that failed to open or to write stays failed, so this one check covers both.
        if (!file.flush()) {
            err << "balance: cannot write " << csv.string() << '\n';
            code = 1;
        }
    }
    const auto levels = summarise(runs);
    printSummary(levels, findBreaks(levels), out);
    size_t attempts = 0;
    for (const SeedRun& run : runs) {
        attempts += run.rows.size();
        if (!run.failure.empty()) {
            out << "seed " << run.seed << " stopped: " << run.failure << '\n';
            code = 1;
        } else if (run.stuck) {
            // Running out of attempts leaves the exit code alone, unlike a failure.
            out << "seed " << run.seed << " stopped: " << kMostAttempts << " attempts at one level\n";
        }
    }
    char line[200];
    std::snprintf(line, sizeof line, "balance: %zu seeds, %zu attempts in %.2f s on %d jobs (%.0f levels a second)\n",
                  runs.size(), attempts, wall, jobs, wall > 0 ? static_cast<double>(attempts) / wall : 0.0);
    out << line;
    out.flush();
    // Charts are drawn only while the code is still 0, so a failed seed or CSV write skips them.
    if (!request.chartDir.empty() && !csv.empty() && code == 0 && !drawCharts(csv, request.chartDir, out, err))
        code = 1;
    return code;
}

}  // namespace app::balance
