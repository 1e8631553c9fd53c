/*
 * Checks which folder eng::defaultDataDir picks for different values of XDG_DATA_HOME and HOME,
 * with ScopedEnv putting the process environment back after each row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <stdlib.h>

#include "engine/settings/data_dir.h"

namespace {

// Sets or clears one environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the setenv or unsetenv below may invalidate the text getenv
        // returned. A variable that was unset leaves old_ empty, which the destructor tells apart
        // from one set to "".
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used
    // below do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsStoreDataDir, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/ada", "/srv/data/mergefront"},
        {nullptr, "/home/ada", "/home/ada/.local/share/mergefront"},
        {"", "/home/ada", "/home/ada/.local/share/mergefront"},
        {"relative/data", "/home/ada", "/home/ada/.local/share/mergefront"},
        {nullptr, nullptr, "mergefront-data"},
    };
    for (const auto& c : cases) {
        // Both objects must be alive during the call below.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(eng::defaultDataDir(), std::filesystem::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
