/*
 * Carries out one settings request on an open store and turns the outcome into an exit code. An
 * empty store path is taken as a settings file that could not be opened: get and set then fail
 * with 1, while list prints whatever entries the store has.
 */
#include "app/prefs_command.h"

#include <limits>

#include "app/setting_text.h"
#include "engine/log/log_text.h"

namespace app {

namespace {

// Saved keys and values as a listing shows them: control bytes escaped so one
// cannot forge a line or reach the terminal, never cut (scripts read them whole).
std::string shown(std::string_view saved) { return eng::shownText(saved, std::numeric_limits<std::size_t>::max()); }

int list(const eng::SettingsStore& store, std::ostream& out) {
    for (const auto& e : store.entries()) {
        out << shown(e.key) << ' ' << valueTypeName(e.type) << ' ' << shown(e.text) << '\n';
    }
    return 0;
}

int get(const PrefsRequest& request, const eng::SettingsStore& store, std::ostream& out, std::ostream& err) {
    if (store.path().empty()) {
        err << "mergefront: the settings file cannot be opened (see mergefront.log)\n";
        return 1;
    }
    // Searching the entries, which carry their values as text, serves settings of every type and
    // prints the same text as list.
    for (const auto& e : store.entries()) {
        if (e.key == request.key) {
            out << shown(e.text) << '\n';
            return 0;
        }
    }
    err << "mergefront: no setting named '" << request.key << "'\n";
    return 1;
}

int set(const PrefsRequest& request, eng::SettingsStore& store, std::ostream& err) {
    // Checked before storing, so a store without a file is left unchanged.
    if (store.path().empty()) {
        err << "mergefront: the settings file cannot be opened, nothing was saved (see mergefront.log)\n";
        return 1;
    }
    storeSetting(store, request.key, request.value);
    // The new value counts as saved only once commit succeeds; a script sees 1 otherwise.
    if (!store.commit()) {
        err << "mergefront: saving the setting failed (see mergefront.log)\n";
        return 1;
    }
    return 0;
}

}  // namespace

int runPrefs(const PrefsRequest& request, eng::SettingsStore& store, std::ostream& out, std::ostream& err) {
    switch (request.action) {
        case PrefsAction::List:
            return list(store, out);
        case PrefsAction::Get:
            return get(request, store, out, err);
        case PrefsAction::Set:
            return set(request, store, err);
    }
    // Reached only when action holds a value outside the enum.
    return 2;
}

}  // namespace app
