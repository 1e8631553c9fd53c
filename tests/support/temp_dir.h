/*
 * Makes scratch folders named from a prefix, the process id and a running counter, so test
 * programs running side by side get different ones.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace test_support {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
    explicit TempDir(std::string_view prefix = "mf-test") {
        static int counter = 0;
        const auto base = std::filesystem::temp_directory_path();
        // create_directory returns false for a folder that already exists, so a leftover name is
        // passed over and the next number tried.
        do {
            path_ = base / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempDir() {
        std::error_code ec;
        // With the error code, a failed removal doesn't throw out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace test_support
