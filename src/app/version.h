#pragma once

#include <string>

namespace app {

// "mergefront VERSION (commit HASH)": the project's version and the commit the program
// was built from, "unknown" when it was built outside a git checkout; "-dirty" follows
// a commit whose checkout had uncommitted changes.
std::string versionText();

}  // namespace app
