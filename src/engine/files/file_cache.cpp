/*
 * Keeps generated content on disk, one file per group and name, and gives it back only when the
 * stored key matches. store encodes the planes, writes them to a temporary file beside the target
 * and renames that into place. load checks the size, reads the whole file and decodes it, treating
 * each failure as a miss. Both find the file through pathOf, so they agree on the cleaned-up
 * names.
 */
#include "engine/files/file_cache.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/data_file.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"

namespace eng {

namespace {

constexpr std::size_t kLongestName = 96;

std::filesystem::path absoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value counts as absent, which lets userCacheFolder go on to its
    // next choice.
    if (value == nullptr || value[0] != '/') return {};
    return std::filesystem::path(value);
}

std::string safeName(std::string_view name) {
    std::string out;
    // Cutting and replacing can make two names equal: "a/b" and "a_b" both become "a_b". They then
    // share one file, and the key decides whose content it holds.
    for (char c : name.substr(0, kLongestName)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        out += plain ? c : '_';
    }
    // "." and ".." stay inside the folder as file names with the suffix added.
    return out.empty() ? std::string("_") : out;
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure too, since retrying it could loop forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Fills `bytes` exactly; false when the file ends early or grows past it.
bool readAll(int fd, std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    // One more byte is asked for; only a clean end of file (0) shows that the size taken earlier
    // still holds.
    uint8_t more = 0;
    ssize_t n = 0;
    do {
        n = ::read(fd, &more, 1);
    } while (n < 0 && errno == EINTR);
    return n == 0;
}

}  // namespace

std::filesystem::path userCacheFolder(std::string_view app) {
    if (auto xdg = absoluteFrom("XDG_CACHE_HOME"); !xdg.empty()) return xdg / app;
    if (auto home = absoluteFrom("HOME"); !home.empty()) return home / ".cache" / app;
    return {};
}

std::filesystem::path FileCache::pathOf(std::string_view group, std::string_view name) const {
    return folder_ / safeName(group) / (safeName(name) + ".bin");
}

std::optional<CachedEntry> FileCache::load(std::string_view group, std::string_view name, uint64_t key) const {
    if (!enabled()) return std::nullopt;
    DataFileOpen opened = openDataFile(pathOf(group, name), DataFileMode::Read);
    if (!opened.file) return std::nullopt;
    struct stat st {};
    // Checked before the buffer is sized from it, so an oversized file costs no memory.
    if (::fstat(opened.file.fd(), &st) != 0 || st.st_size <= 0 ||
        static_cast<uint64_t>(st.st_size) > kCacheEntryLimit) {
        return std::nullopt;
    }
    CachedEntry entry;
    entry.bytes.resize(static_cast<std::size_t>(st.st_size));
    if (!readAll(opened.file.fd(), entry.bytes)) return std::nullopt;
    auto view = decodeCacheEntry(entry.bytes);
    if (!view || view->key != key) return std::nullopt;
    // The planes point into entry.bytes. Moving the entry keeps that buffer where it is, but a
    // copy's planes would still point into the original's bytes.
    entry.planes = std::move(view->planes);
    return entry;
}

bool FileCache::store(std::string_view group, std::string_view name, uint64_t key, std::span<const CachePlane> planes) {
    if (!enabled()) return false;
    const std::vector<uint8_t> bytes = encodeCacheEntry(key, planes);
    const std::filesystem::path path = pathOf(group, name);
    // Only the first failure of this FileCache is logged; later ones just return false.
    auto fail = [&](const std::string& why) {
        if (!reported_) {
            log_.info("cache: cannot keep generated content in " + shownText(folder_.string(), kShownPathLimit) + " (" +
                      why + "); it is made again at each start");
            reported_ = true;
        }
        return false;
    };
    // The encoder's empty result stands for an entry it would not encode.
    if (bytes.empty()) return fail("an entry is too large");
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return fail(ec.message());
    // In the target's own folder, so the rename stays within one file system; the process id keeps
    // two running programs off each other's temporary file.
    const std::filesystem::path fresh = path.string() + ".new-" + std::to_string(::getpid());
    std::filesystem::remove(fresh, ec);  // left by a run of a dead process with the same id
    DataFileOpen opened = openDataFile(fresh, DataFileMode::CreateFresh);
    if (!opened.file) return fail(opened.problem);
    const bool written = writeAll(opened.file.fd(), bytes);
    // Saved before the close and the remove below, which may change errno.
    const int error = errno;
    opened.file.reset();
    if (!written) {
        std::filesystem::remove(fresh, ec);
        return fail(std::string("cannot write: ") + std::strerror(error));
    }
    // Replaces an existing entry in one step; a reader that already has the old file open keeps
    // reading the old content.
    std::filesystem::rename(fresh, path, ec);
    if (ec) {
        std::filesystem::remove(fresh, ec);
        return fail("cannot replace the old entry");
    }
    return true;
}

}  // namespace eng
