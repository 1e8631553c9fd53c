/*
 * Builds the game's data tables in two ways: from formulas in defaults(), and from heroes.json in
 * load(). The read helpers check one table, then one hero kind or boss, and hand a result to their
 * caller only once it is complete. On failure they fill an error text that load() puts in its log
 * line. load() gathers heroes and bosses in locals and assigns the members after both have passed,
 * so a bad file cannot leave the two half replaced. Environment names are handled last and cannot
 * make the load fail.
 */
#include "game/scenes/tuning.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "game/core/hero_kinds.h"

namespace game {

namespace {

// The exact length of the built-in tables, but only the minimum for those read from the file:
// longer ones are accepted and kept whole.
constexpr size_t kLevels = 10;

// Entry i is first times ratio to the power i: 100 with ratio 2.2 gives 100, 220, 484 and so on.
std::vector<float> geometric(float first, float ratio) {
    std::vector<float> out;
    float v = first;
    for (size_t i = 0; i < kLevels; ++i, v *= ratio) out.push_back(v);
    return out;
}

// Near and far health share one curve. Names count from 1 while the tables index from 0, so entry
// 0 is "Melee 1" for the prefix "Melee".
HeroKindTuning fallbackKind(float hp, const char* prefix) {
    HeroKindTuning k;
    k.hpNear = k.hpFar = geometric(hp, 2.2f);
    k.damageNear = geometric(24.0f, 2.2f);
    k.damageFar = geometric(30.0f, 2.2f);
    k.scale = std::vector<float>(kLevels, 1.0f);
    k.coinGift = geometric(2.0f, 1.5f);
    for (size_t i = 0; i < kLevels; ++i) k.names.push_back(std::string(prefix) + " " + std::to_string(i + 1));
    return k;
}

// Reads one table; it must have an entry for every level.
bool readTable(const nlohmann::json& kind, const char* field, std::vector<float>& out, std::string& error) {
    const auto it = kind.find(field);
    if (it == kind.end() || !it->is_array() || it->size() < kLevels) {
        error = std::string("\"") + field + "\" needs " + std::to_string(kLevels) + " numbers";
        return false;
    }
    // Collected apart from `out`, so a bad value halfway through leaves the caller's table as it
    // was.
    std::vector<float> values;
    for (const auto& v : *it) {
        if (!v.is_number()) {
            error = std::string("\"") + field + "\" holds a value that is not a number";
            return false;
        }
        values.push_back(v.get<float>());
    }
    out = std::move(values);
    return true;
}

bool readKind(const nlohmann::json& kind, HeroKindTuning& out, std::string& error) {
    HeroKindTuning k;
    // The chain stops at the first table that fails, so `error` names that one.
    if (!readTable(kind, "hpNear", k.hpNear, error) || !readTable(kind, "hpFar", k.hpFar, error) ||
        !readTable(kind, "damageNear", k.damageNear, error) || !readTable(kind, "damageFar", k.damageFar, error) ||
        !readTable(kind, "scale", k.scale, error) || !readTable(kind, "coinGift", k.coinGift, error)) {
        return false;
    }
    const auto names = kind.find("names");
    if (names == kind.end() || !names->is_array() || names->size() < kLevels) {
        error = "\"names\" needs one name per level";
        return false;
    }
    // A name that is not a string becomes "?" instead of being dropped, which keeps later names at
    // their own level's index.
    for (const auto& n : *names) k.names.push_back(n.is_string() ? n.get<std::string>() : std::string("?"));
    out = std::move(k);
    return true;
}

// One boss: the unit tables of a hero kind, without names.
bool readBoss(const nlohmann::json& boss, EnemyUnitTables& out, std::string& error) {
    if (!boss.is_object()) {
        error = "each boss needs an object of tables";
        return false;
    }
    EnemyUnitTables t;
    if (!readTable(boss, "hpNear", t.hpNear, error) || !readTable(boss, "hpFar", t.hpFar, error) ||
        !readTable(boss, "damageNear", t.damageNear, error) || !readTable(boss, "damageFar", t.damageFar, error) ||
        !readTable(boss, "scale", t.scale, error) || !readTable(boss, "coinGift", t.coinGift, error)) {
        return false;
    }
    out = std::move(t);
    return true;
}

// "bosses", when there: one entry per boss model.
bool readBosses(const nlohmann::json& doc, std::vector<EnemyUnitTables>& out, std::string& error) {
    const auto it = doc.find("bosses");
    // Leaving the bosses out counts as success and does not touch `out`, so the caller must pass
    // in the tables it wants to keep.
    if (it == doc.end()) return true;
    // The built-in list fixes the number of bosses. Unlike the level tables, extra entries are
    // refused too.
    const size_t count = bossTuning().size();
    if (!it->is_array() || it->size() != count) {
        error = "needs " + std::to_string(count) + " bosses";
        return false;
    }
    std::vector<EnemyUnitTables> read(count);
    for (size_t b = 0; b < count; ++b) {
        if (!readBoss((*it)[b], read[b], error)) {
            // The number is the zero-based index: a fault in the third entry reads "boss 2: ...".
            error = "boss " + std::to_string(b) + ": " + error;
            return false;
        }
    }
    out = std::move(read);
    return true;
}

}  // namespace

Tuning Tuning::defaults() {
    Tuning t;
    // hero() indexes this array by the enum's value, so the order here must follow TYPE_PLAYER.
    t.heroes = {fallbackKind(100.0f, "Melee"), fallbackKind(70.0f, "Archer"), fallbackKind(60.0f, "Mage")};
    t.bosses = bossTuning();
    t.environmentNames = {"Meadow", "Desert", "Snowfield", "Volcano", "Night Forest"};
    return t;
}

bool Tuning::load(const std::filesystem::path& assetsDir, eng::Log& log) {
    const std::filesystem::path path = assetsDir / "heroes.json";
    std::ifstream in(path);
    if (!in) {
        log.error("cannot read " + path.string() + "; using built-in hero tables");
        return false;
    }
    // The arguments turn exceptions off and let the file hold comments. Malformed text then gives
    // a discarded value, which the next check catches.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("heroes")) {
        log.error(path.string() + " is not a hero table file; using built-in hero tables");
        return false;
    }
    std::array<HeroKindTuning, 3> read;
    // Position i of kHeroKinds fills position i of the array that hero() indexes by enum value, so
    // the two orders must agree.
    for (size_t i = 0; i < kHeroKinds.size(); ++i) {
        const char* word = kHeroKinds[i].word;
        std::string error;
        const auto& heroes = doc["heroes"];
        // The contains() test comes first because operator[] on a const json needs the key to
        // exist. If it fails, `error` is still empty and the log says "missing".
        if (!heroes.contains(word) || !readKind(heroes[word], read[i], error)) {
            log.error(path.string() + ": heroes." + word + ": " + (error.empty() ? "missing" : error) +
                      "; using built-in hero tables");
            return false;
        }
    }
    // Starts as a copy of the current tables, since readBosses() leaves it alone when the file has
    // no bosses and it is assigned back below.
    std::vector<EnemyUnitTables> readBossTables = bosses;
    if (std::string error; !readBosses(doc, readBossTables, error)) {
        log.error(path.string() + ": bosses: " + error + "; using built-in tables");
        return false;
    }
    heroes = std::move(read);
    bosses = std::move(readBossTables);
    // Fewer than five names, or none, keeps the current list and the load still succeeds.
    if (doc.contains("environments") && doc["environments"].is_array() && doc["environments"].size() >= 5) {
        environmentNames.clear();
        for (const auto& n : doc["environments"]) environmentNames.push_back(n.is_string() ? n.get<std::string>() : "");
    }
    return true;
}

}  // namespace game
