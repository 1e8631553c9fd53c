/*
 * Reads the rows of prefs into a map, checking each stored value against the type code saved
 * beside it. A row that does not fit is logged and skipped, so one bad entry does not cost the
 * others. Failures are reported only through the log, and the caller still gets a map, possibly
 * empty or partial.
 */
#include "engine/settings/settings_load.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include <sqlite3.h>

#include "engine/log/log_text.h"

namespace eng {
namespace {

// The value in column 2 read as `type`, or nothing when it does not fit.
std::optional<SettingValue> decodeValue(sqlite3_stmt* stmt, ValueType type) {
    // The storage class is taken before the value is fetched, because SQLite leaves it undefined
    // once a getter has converted the column.
    const int storage = sqlite3_column_type(stmt, 2);
    switch (type) {
        case ValueType::Int: {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            const std::int64_t number = sqlite3_column_int64(stmt, 2);
            // SQLite integers have 64 bits, so 2147483648 is refused here, where a plain cast
            // would wrap it to a negative number.
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return SettingValue(static_cast<std::int32_t>(number));
        }
        case ValueType::Float: {
            // The value column has no declared type, so a whole number may be stored as an integer
            // and is accepted as a float.
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
            const double number = sqlite3_column_double(stmt, 2);
            // A finite double beyond the float range, such as 1e39, is refused, while infinity
            // passes because float can hold it.
            if (std::isnan(number) || (std::isfinite(number) && std::fabs(number) > FLT_MAX)) return std::nullopt;
            return SettingValue(static_cast<float>(number));
        }
        case ValueType::String:
            if (storage != SQLITE_TEXT) return std::nullopt;
            return SettingValue(columnString(stmt, 2));
    }
    return std::nullopt;
}

}  // namespace

SettingMap loadSettings(sqlite3* db, Log& log) {
    SettingMap values;
    SqliteStmt select = prepareStatement(db, "SELECT key, type, value FROM prefs");
    if (!select) {
        log.error(std::string("settings: cannot read saved settings (") + sqlite3_errmsg(db) + ")");
        return values;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
            log.error("settings: skipping a saved setting with no key");
            continue;
        }
        std::string key = columnString(row, 0);
        const std::int64_t code = sqlite3_column_int64(row, 1);
        const auto type = sqlite3_column_type(row, 1) == SQLITE_INTEGER ? valueTypeFromCode(code) : std::nullopt;
        if (!type) {
            log.error("settings: skipping '" + shownText(key) + "': unknown type code " +
                      shownText(columnString(row, 1)));
            continue;
        }
        auto value = decodeValue(row, *type);
        if (!value) {
            log.error("settings: skipping '" + shownText(key) + "': stored value does not fit type code " +
                      std::to_string(code));
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(*value));
    }
    // The loop also ends on an error; the rows read before it are kept and returned.
    if (rc != SQLITE_DONE)
        log.error(std::string("settings: reading saved settings stopped (") + sqlite3_errmsg(db) + ")");
    return values;
}

}  // namespace eng
