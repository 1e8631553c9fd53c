#pragma once

#include <filesystem>
#include <ostream>

#include "app/command_line.h"
#include "engine/log/log.h"

namespace app {

// Carries out `save export|import|reset` on the settings store of `dataDir`; returns the
// exit code, saying what was done on `out` and any refusal in one line on `err`.
//
// export: writes every saved value the game keeps to the file (replacing it whole, owner
//   read and write only); values the game would not keep (unknown keys, values out of
//   their key's range) are left out and named on `err`, so every file export writes
//   imports again.
// import: reads and checks the whole file first (save_file.h); a file refused for any
//   reason changes nothing. A good one replaces the store: the old store is moved aside
//   to settings.db.before-import-YYYYMMDD-HHMMSS and a new one holds the file's values.
// reset: moves the store aside to settings.db.reset-YYYYMMDD-HHMMSS; the next start is a
//   first run.
// The caller holds the data folder's lock for import and reset.
int runSave(const SaveRequest& request, const std::filesystem::path& dataDir, eng::Log& log, std::ostream& out,
            std::ostream& err);

}  // namespace app
