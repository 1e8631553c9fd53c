#include "app/asset_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The list of asset files is the data files of assets/: a new file cannot be forgotten
// by the start-up check (nor installed unchecked), and a listed one is really there.
TEST(AssetCheckTest, TheListIsEveryDataFileOfTheAssetsFolder) {
    std::set<std::string> onDisk;
    for (const auto& e : fs::recursive_directory_iterator(MF_ASSETS_DIR)) {
        if (e.is_regular_file() && e.path().extension() == ".json") {
            onDisk.insert(fs::relative(e.path(), MF_ASSETS_DIR).generic_string());
        }
    }
    const std::set<std::string> listed(app::kAssetFiles.begin(), app::kAssetFiles.end());
    EXPECT_EQ(listed, onDisk);
    EXPECT_EQ(app::assetProblem(MF_ASSETS_DIR), "");
}

}  // namespace
