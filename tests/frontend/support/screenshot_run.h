#pragma once

// Runs the real mergefront for a picture, with no display, and reads the PNG back.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "frontend/support/png_reader.h"

namespace app_test {

// The option is offered and the front end's drawing is linked in: a static library
// only lands in the program when the app calls into it, and then the program
// imports SDL's geometry call by name. Looked up once per test run.
inline bool builtWithWindow() {
    static const bool built = [] {
        const RunResult help = runBinary({"--help"});
        if (help.exitCode != 0 || help.out.find("--screenshot") == std::string::npos) return false;
        return readText(MF_BINARY).find("SDL_RenderGeometry") != std::string::npos;
    }();
    return built;
}

// Runs the binary with `args` (which name `shot` after --screenshot) with DISPLAY and
// WAYLAND_DISPLAY cleared, so the front end has to fall back to the off-screen
// driver on its own. Fails the test (fatally) when no readable picture comes out.
inline void takeScreenshot(const std::vector<std::string>& args, const std::filesystem::path& shot, Picture& out) {
    const RunResult run = runBinary(args, {"DISPLAY=", "WAYLAND_DISPLAY="});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(std::filesystem::exists(shot)) << run.err;
    try {
        out = readPng(readText(shot));
    } catch (const std::exception& e) {
        FAIL() << shot << ": " << e.what();
    }
}

}  // namespace app_test
