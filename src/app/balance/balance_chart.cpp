#include "app/balance/balance_chart.h"

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace app::balance {

namespace {

// Runs a program found on PATH with these arguments; its exit status, or -1 when it
// could not be started. A quiet run sends the program's error output to /dev/null.
int runProgram(std::vector<std::string> args, bool quiet = false) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::filesystem::path chartScript() {
#ifdef MF_ASSETS_DIR
    return std::filesystem::path(MF_ASSETS_DIR).parent_path() / "scripts" / "balance-chart.py";
#else
    return std::filesystem::path("scripts") / "balance-chart.py";  // a packaged build has no checkout to name
#endif
}

bool drawCharts(const std::filesystem::path& csv, const std::filesystem::path& dir, std::ostream& out,
                std::ostream& err) {
    // The Python on PATH first; Debian's python3-matplotlib belongs to the system's,
    // which a PATH set up for another Python (a virtual environment) may hide.
    std::string python;
    for (const char* candidate : {"python3", "/usr/bin/python3"}) {
        // A Python without matplotlib prints a traceback; the message below says it better.
        if (runProgram({candidate, "-c", "import matplotlib"}, true) == 0) {
            python = candidate;
            break;
        }
    }
    if (python.empty()) {
        err << "balance: the charts need Python 3 and matplotlib; on Debian: sudo apt-get install python3-matplotlib\n"
            << "balance: the CSV is in " << csv.string() << "; draw later with " << chartScript().string() << " "
            << csv.string() << " " << dir.string() << '\n';
        return false;
    }
    if (runProgram({python, chartScript().string(), csv.string(), dir.string()}) != 0) {
        err << "balance: " << chartScript().string() << " failed\n";
        return false;
    }
    out << "balance: charts in " << dir.string() << '\n';
    return true;
}

}  // namespace app::balance
