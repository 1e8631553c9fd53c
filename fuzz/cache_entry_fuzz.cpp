// Cache entry files (kept sprites and sounds): decodeCacheEntry takes only whole
// entries, every plane it gives lies inside the bytes read and matches its sizes,
// and an entry it takes writes back to exactly the same bytes. The bytes are also
// read through a FileCache from a file, as the game reads them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "engine/files/cache_entry.h"
#include "engine/files/file_cache.h"
#include "engine/log/log.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const auto view = eng::decodeCacheEntry(bytes);
    if (view) {
        FUZZ_CHECK(view->planes.size() <= eng::kCachePlaneLimit);
        for (const eng::CachePlane& p : view->planes) {
            FUZZ_CHECK(p.data.data() >= data && p.data.data() + p.data.size() <= data + size);
            FUZZ_CHECK(static_cast<uint64_t>(p.width) * p.height * p.itemBytes == p.data.size());
            FUZZ_CHECK(p.itemBytes >= 1 && p.itemBytes <= eng::kCacheItemBytesLimit);
        }
        const std::vector<uint8_t> again = eng::encodeCacheEntry(view->key, view->planes);
        FUZZ_CHECK(again.size() == size && std::equal(again.begin(), again.end(), data));
    }
    // The same bytes as a file in the cache: read back exactly when they decode.
    static eng::Log& log = *[] {
        auto* l = new eng::Log;  // lives as long as the process
        l->setEchoToStderr(false);
        return l;
    }();
    static const eng::FileCache cache(fuzz::scratchDir() / "cache", log);
    const std::filesystem::path file = cache.pathOf("sprites", "input");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto entry = cache.load("sprites", "input", view ? view->key : 0);
    FUZZ_CHECK(entry.has_value() == view.has_value());
    if (entry) FUZZ_CHECK(entry->planes.size() == view->planes.size());
    return 0;
}
