#pragma once

#include <filesystem>
#include <ostream>

namespace app {

// `mergefront notifications`: what the local notification service has scheduled in
// the data folder, soonest first, one line each: "YYYY-MM-DD HH:MM:SS CHANNEL TITLE"
// (the local fire time; channel and title with control bytes escaped). Only reads:
// no lock is taken, and the service's writes replace the file whole, so a running
// game is never seen half-written. Nothing scheduled prints nothing; a damaged file
// prints one line on `err` and returns 1; else 0.
int runNotificationsList(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

}  // namespace app
