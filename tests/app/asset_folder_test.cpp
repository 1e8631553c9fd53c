#include "app/asset_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_test_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> dirsOf(const std::vector<app::AssetCandidate>& candidates) {
    std::vector<std::string> out;
    for (const app::AssetCandidate& c : candidates) out.push_back(c.dir.string() + " (" + c.origin + ")");
    return out;
}

// --assets, then $MERGEFRONT_ASSETS, then ../share/mergefront beside the program, then the
// source tree; a folder the user names is the only one tried.
TEST(AssetFolderTest, TheFoldersAreTriedInOrder) {
    app::AssetPlaces places;
    places.executable = "/opt/mf/bin/mergefront";
    places.sourceTree = "/src/assets";
    EXPECT_EQ(
        dirsOf(app::assetCandidates(places)),
        (std::vector<std::string>{"/opt/mf/share/mergefront (beside the program)", "/src/assets (the source tree)"}));
    places.variable = "/env/assets";
    EXPECT_EQ(dirsOf(app::assetCandidates(places)), (std::vector<std::string>{"/env/assets ($MERGEFRONT_ASSETS)"}));
    places.option = "mine";
    EXPECT_EQ(dirsOf(app::assetCandidates(places)), (std::vector<std::string>{"mine (--assets)"}));
    places = {};
    places.executable = "/usr/bin/mergefront";
    EXPECT_EQ(dirsOf(app::assetCandidates(places)),
              (std::vector<std::string>{"/usr/share/mergefront (beside the program)"}));
}

// A folder that is missing is passed over, unless the user named it.
TEST(AssetFolderTest, TheFirstFolderThatIsThereIsUsed) {
    app::AssetPlaces places;
    places.executable = "/no/such/bin/mergefront";
    places.sourceTree = MF_ASSETS_DIR;
    const app::AssetLocation found = app::locateAssets(places);
    ASSERT_TRUE(found.dir) << found.error;
    EXPECT_EQ(*found.dir, fs::path(MF_ASSETS_DIR));

    places.sourceTree.clear();
    const app::AssetLocation none = app::locateAssets(places);
    EXPECT_FALSE(none.dir);
    EXPECT_EQ(none.error,
              "the game's assets are not installed: none of these is a folder: /no/such/share/mergefront (beside the "
              "program)");

    places.variable = "/no/such/assets";
    places.sourceTree = MF_ASSETS_DIR;
    const app::AssetLocation named = app::locateAssets(places);
    EXPECT_FALSE(named.dir);
    EXPECT_EQ(named.error, "the assets folder /no/such/assets given by $MERGEFRONT_ASSETS is not a folder");
}

// The real program, pointed at a copy of the assets with one file broken: one line that
// names the file and the folders searched, exit code 1, and nothing started (no log, no store).
TEST(AssetFolderTest, ABrokenAssetStopsTheProgramWithOneLine) {
    const struct {
        const char* what;
        const char* file;
        const char* content;  // nullptr: the file is removed; "/": a folder in its place
        std::string error;
    } cases[] = {
        {"a missing hero table", "heroes.json", nullptr, "is missing"},
        {"a missing controller file", "animation/heroes.json", nullptr, "is missing"},
        {"a hero table cut short", "heroes.json", "{\"heroes\": {\"near\"", "is damaged: "},
        {"nicknames of another shape", "nicknames.json", "{\"nicknames\": [\"A\", \"A\"]}", "is damaged: "},
        {"a controller file that is not JSON", "animation/skills.json", "controllers:", "is damaged: "},
        {"a folder in a file's place", "nicknames.json", "/", "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app_test::TempDir assets;
        app_test::TempDir data;
        fs::copy(MF_ASSETS_DIR, assets.path(), fs::copy_options::recursive);
        const fs::path file = assets / c.file;
        fs::remove(file);
        if (c.content != nullptr && std::string(c.content) == "/") {
            fs::create_directory(file);
        } else if (c.content != nullptr) {
            std::ofstream(file) << c.content;
        }
        const app_test::RunResult run = app_test::runBinary(
            {"--headless", "--frames", "5", "--assets", assets.path().string(), "--data-dir", data.path().string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("mergefront: cannot start: the asset file " + file.string() + " " + c.error, 0), 0u)
            << run.err;
        EXPECT_NE(run.err.find("(folders searched: " + assets.path().string() + " (--assets))\n"), std::string::npos)
            << run.err;
        EXPECT_EQ(app_test::lineCount(run.err), 1u) << run.err;
        EXPECT_TRUE(fs::is_empty(data.path()));
    }
}

// $MERGEFRONT_ASSETS is read when --assets is not given; with the source tree switched
// off and nothing beside the program, a build tree's program finds no assets.
TEST(AssetFolderTest, TheEnvironmentNamesTheFolderAndTheSourceTreeCanBeSwitchedOff) {
    app_test::TempDir data;
    const std::vector<std::string> args = {"--headless", "--frames", "2", "--data-dir", data.path().string()};
    const app_test::RunResult fromVariable = app_test::runBinary(args, {"MERGEFRONT_ASSETS=/no/such/assets"});
    EXPECT_EQ(fromVariable.exitCode, 1);
    EXPECT_EQ(fromVariable.err,
              "mergefront: cannot start: the assets folder /no/such/assets given by $MERGEFRONT_ASSETS is not a "
              "folder\n");

    const app_test::RunResult noSource =
        app_test::runBinary(args, {"MERGEFRONT_ASSETS=", "MERGEFRONT_NO_SOURCE_ASSETS=1"});
    EXPECT_EQ(noSource.exitCode, 1);
    EXPECT_NE(noSource.err.find("the game's assets are not installed"), std::string::npos) << noSource.err;
    EXPECT_EQ(noSource.err.find("the source tree"), std::string::npos) << noSource.err;

    const app_test::RunResult withSource = app_test::runBinary(args, {"MERGEFRONT_ASSETS="});
    EXPECT_EQ(withSource.exitCode, 0) << withSource.err;
}

}  // namespace
