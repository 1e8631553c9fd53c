#include "app/version.h"

// Written at every build by cmake/build_info.cmake; only this file reads it.
#include "build_info.h"

namespace app {

std::string versionText() { return std::string("mergefront ") + kBuildVersion + " (commit " + kBuildCommit + ")"; }

}  // namespace app
