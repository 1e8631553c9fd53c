/*
 * Backs up, restores or resets the settings store in the data folder. Export reads the store,
 * drops values the game would not keep and writes the rest through a temporary file. Import checks
 * the whole backup before it touches the store, then moves the old store aside, fills a new one
 * and puts the old one back if the commit fails. Reset just moves the store aside. Failures print
 * to `err` and return 1; success returns 0.
 */
#include "app/save_command.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/save_file.h"
#include "app/setting_text.h"
#include "engine/files/data_file.h"
#include "engine/log/log_text.h"
#include "engine/settings/aside_file.h"
#include "engine/settings/settings_store.h"

namespace app {

namespace {

constexpr const char* kStoreFile = "settings.db";
// Files SQLite may keep beside a database; they belong to it and have to move or go with it.
constexpr const char* kSideEndings[] = {"-wal", "-shm", "-journal"};

std::string shownPath(const std::filesystem::path& path) { return eng::shownText(path.string(), eng::kShownPathLimit); }

// Does not follow a link, so a dangling one still counts as there. A status that cannot be read
// also counts, as its type is something other than not_found.
bool isThere(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// Writes the text to a fresh file beside `file` and renames it over `file`, so a
// failed write never leaves half a backup under the name.
std::string writeWhole(const std::filesystem::path& file, const std::string& text) {
    // The process id keeps two exports running at once from sharing a temporary file. It sits in
    // the same folder as `file`, since a rename cannot cross file systems.
    const std::filesystem::path temporary = file.string() + ".tmp-" + std::to_string(::getpid());
    std::error_code ec;
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove(temporary, ec);
    eng::DataFileOpen opened = eng::openDataFile(temporary, eng::DataFileMode::CreateFresh);
    if (!opened.file) return "cannot write " + shownPath(temporary) + ": " + opened.problem;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(opened.file.fd(), text.data() + done, text.size() - done);
        // A signal can interrupt a write before a byte is written; that is retried. A short write
        // is no failure either: `done` advances and the loop sends the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Copied before the remove, which may overwrite errno.
            const std::string why = std::strerror(errno);
            std::filesystem::remove(temporary, ec);
            return "cannot write " + shownPath(temporary) + ": " + why;
        }
        done += static_cast<size_t>(n);
    }
    // Flushes the data to disk before the rename, so that a crash does not leave the final name on
    // a file whose contents never arrived.
    if (::fsync(opened.file.fd()) != 0) {
        const std::string why = std::strerror(errno);
        std::filesystem::remove(temporary, ec);
        return "cannot write " + shownPath(temporary) + ": " + why;
    }
    opened.file.reset();
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return "cannot rename the new file to " + shownPath(file) + ": " + ec.message();
    }
    return {};
}

int exportSave(const SaveRequest& request, const std::filesystem::path& dataDir, eng::Log& log, std::ostream& out,
               std::ostream& err) {
    const std::filesystem::path storeFile = dataDir / kStoreFile;
    if (!isThere(storeFile)) {
        err << "mergefront: there is no saved game in " << shownPath(dataDir) << " to export\n";
        return 1;
    }
    // openFile reports damage through the log, so a count that grew during the open means the
    // contents cannot be relied on.
    const size_t errors = log.errorCount();
    const auto store = eng::SettingsStore::openFile(storeFile, log);
    // A damaged file is moved aside and reads as empty: that is no backup of the game.
    if (store->path().empty() || log.errorCount() != errors) {
        err << "mergefront: the settings file cannot be read, nothing was exported (see mergefront.log)\n";
        return 1;
    }
    // composeSaveFile takes entries sorted by key, so this loop relies on store->entries() giving
    // them in that order.
    std::vector<SaveEntry> entries;
    for (const eng::SettingsStore::Entry& e : store->entries()) {
        SaveEntry entry{e.key, {}};
        if (e.type == eng::ValueType::Int) {
            entry.value = store->getInt(e.key);
        } else if (e.type == eng::ValueType::Float) {
            entry.value = store->getFloat(e.key);
        } else {
            entry.value = store->getString(e.key);
        }
        if (const std::string problem = savedValueProblem(entry.key, entry.value); !problem.empty()) {
            err << "mergefront: left out: " << problem << '\n';
            // A value left out does not fail the export: the rest is written and the exit code can
            // still be 0.
            continue;
        }
        entries.push_back(std::move(entry));
    }
    if (const std::string problem = writeWhole(request.file, composeSaveFile(entries)); !problem.empty()) {
        err << "mergefront: " << problem << '\n';
        return 1;
    }
    out << "exported " << entries.size() << " saved values to " << shownPath(request.file) << '\n';
    return 0;
}

// Puts the store moved aside back under its own name, after a failed import.
void moveBack(const std::filesystem::path& storeFile, const std::filesystem::path& aside) {
    std::error_code ec;
    // The failed store's side files go first; a leftover -wal beside the restored database could
    // be taken for its own.
    for (const char* ending : kSideEndings) std::filesystem::remove(storeFile.string() + ending, ec);
    std::filesystem::remove(storeFile, ec);
    // No store was there before the import, so having none is the state to return to.
    if (aside.empty()) return;
    std::filesystem::rename(aside, storeFile, ec);
    for (const char* ending : kSideEndings) {
        if (isThere(aside.string() + ending))
            std::filesystem::rename(aside.string() + ending, storeFile.string() + ending, ec);
    }
}

int importSave(const SaveRequest& request, const std::filesystem::path& dataDir, eng::Log& log, std::ostream& out,
               std::ostream& err) {
    const std::string refused = "mergefront: cannot import " + shownPath(request.file) + ": ";
    const eng::DataFileText file = eng::readDataFile(request.file);
    if (!file.text) {
        err << refused << (file.missing ? "no such file" : file.problem) << "; nothing was changed\n";
        return 1;
    }
    const ParsedSave parsed = parseSaveFile(*file.text);
    if (!parsed.error.empty()) {
        err << refused << parsed.error << "; nothing was changed\n";
        return 1;
    }
    const std::filesystem::path storeFile = dataDir / kStoreFile;
    std::filesystem::path aside;
    if (isThere(storeFile)) {
        const eng::AsideResult moved = eng::moveAside(storeFile, "before-import");
        if (!moved.ok) {
            err << refused << moved.error << "; nothing was changed\n";
            return 1;
        }
        aside = moved.movedTo;
    }
    // Stays false when the store cannot be opened, is read-only or fails to commit; all three lead
    // to moveBack.
    bool saved = false;
    {
        // The inner block destroys the store before moveBack removes and renames its files.
        const auto store = eng::SettingsStore::openFile(storeFile, log);
        if (!store->path().empty() && !store->readOnly()) {
            for (const SaveEntry& e : parsed.entries) storeSetting(*store, e.key, e.value);
            saved = store->commit();
        }
    }
    if (!saved) {
        moveBack(storeFile, aside);
        err << refused << "the new settings file could not be written (see mergefront.log); the old one is back\n";
        return 1;
    }
    out << "imported " << parsed.entries.size() << " saved values from " << shownPath(request.file) << '\n';
    if (!aside.empty()) out << "the replaced save is kept as " << shownPath(aside) << '\n';
    return 0;
}

int resetSave(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    const std::filesystem::path storeFile = dataDir / kStoreFile;
    if (!isThere(storeFile)) {
        out << "there is no saved game in " << shownPath(dataDir) << "; nothing to reset\n";
        return 0;
    }
    const eng::AsideResult moved = eng::moveAside(storeFile, "reset");
    if (!moved.ok) {
        err << "mergefront: cannot reset the saved game: " << moved.error << '\n';
        return 1;
    }
    out << "the saved game is moved aside to " << shownPath(moved.movedTo) << "; the next start is a first run\n";
    return 0;
}

}  // namespace

int runSave(const SaveRequest& request, const std::filesystem::path& dataDir, eng::Log& log, std::ostream& out,
            std::ostream& err) {
    switch (request.action) {
        case SaveAction::Export:
            return exportSave(request, dataDir, log, out, err);
        case SaveAction::Import:
            return importSave(request, dataDir, log, out, err);
        case SaveAction::Reset:
            return resetSave(dataDir, out, err);
    }
    // Reached only by a value outside the three actions.
    return 2;
}

}  // namespace app
