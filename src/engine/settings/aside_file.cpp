/*
 * Renames a file and its side files as one set, after picking a target whose own name and side
 * names are all unused. The main file moves first and the side files that exist follow. The first
 * rename that fails ends the work with an error, and nothing already moved is put back.
 */
#include "engine/settings/aside_file.h"

#include <array>
#include <ctime>
#include <string_view>
#include <system_error>

namespace eng {
namespace {

constexpr std::array<std::string_view, 3> kSideEndings = {"-wal", "-shm", "-journal"};

std::filesystem::path withEnding(const std::filesystem::path& path, std::string_view ending) {
    return std::filesystem::path(path.string() + std::string(ending));
}

bool pathTaken(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    // Anything but a clean "not found" (an unreadable entry too) counts as taken, so nothing is replaced.
    return status.type() != std::filesystem::file_type::not_found;
}

// The side names must be free as well, since a rename on POSIX replaces an existing target and a
// leftover -wal would end up paired with the wrong database.
bool nameFree(const std::filesystem::path& candidate) {
    if (pathTaken(candidate)) return false;
    for (const auto ending : kSideEndings) {
        if (pathTaken(withEnding(candidate, ending))) return false;
    }
    return true;
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path freeAsideName(const std::filesystem::path& file, std::string_view why) {
    const std::string base = file.string() + "." + std::string(why) + "-" + timeStamp();
    std::filesystem::path candidate(base);
    // The time stamp is taken once, so a second move within the same second tries "-2", then "-3",
    // on the same base.
    for (int counter = 2; !nameFree(candidate); ++counter) {
        candidate = std::filesystem::path(base + "-" + std::to_string(counter));
    }
    return candidate;
}

}  // namespace

AsideResult moveAside(const std::filesystem::path& file, std::string_view why) {
    AsideResult result;
    const std::filesystem::path target = freeAsideName(file, why);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        result.error = "cannot rename " + file.string() + " to " + target.string() + ": " + ec.message();
        return result;
    }
    for (const auto ending : kSideEndings) {
        const auto side = withEnding(file, ending);
        if (!pathTaken(side)) continue;
        std::filesystem::rename(side, withEnding(target, ending), ec);
        if (ec) {
            // The main file has already moved by now, so ok stays false and movedTo empty, and
            // only this text gives the new name.
            result.error = "moved " + file.string() + " to " + target.string() + " but cannot move " + side.string() +
                           ": " + ec.message();
            return result;
        }
    }
    result.ok = true;
    result.movedTo = target;
    return result;
}

}  // namespace eng
