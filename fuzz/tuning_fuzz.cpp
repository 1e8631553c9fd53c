// The hero tables, read the way the game reads them: the input is written as
// heroes.json in an empty folder and loaded over the built-in tables. A load that
// succeeds leaves every table with an entry per level and five environment names; one
// that fails logs one error line and leaves the built-in tables exactly as they were.
// The bosses' tables are optional; when there, three bosses with a full set each.

#include <cstddef>
#include <cstdint>

#include "engine/log/log.h"
#include "fuzz_check.h"
#include "game/scenes/tuning.h"

namespace {

constexpr size_t kLevels = 10;

template <typename Tables>
bool sameTables(const Tables& a, const Tables& b) {
    return a.hpNear == b.hpNear && a.hpFar == b.hpFar && a.damageNear == b.damageNear && a.damageFar == b.damageFar &&
           a.scale == b.scale && a.coinGift == b.coinGift;
}

bool sameKind(const game::HeroKindTuning& a, const game::HeroKindTuning& b) {
    return sameTables(a, b) && a.names == b.names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path dir = fuzz::writeInput("heroes.json", fuzz::asText(data, size));
    eng::Log log;
    log.setEchoToStderr(false);
    log.startCapture();
    const game::Tuning defaults = game::Tuning::defaults();
    game::Tuning tuning = defaults;
    const bool loaded = tuning.load(dir, log);

    if (!loaded) {
        FUZZ_CHECK(log.errorCount() == 1);
        for (size_t i = 0; i < tuning.heroes.size(); ++i) FUZZ_CHECK(sameKind(tuning.heroes[i], defaults.heroes[i]));
        FUZZ_CHECK(tuning.bosses.size() == defaults.bosses.size());
        for (size_t b = 0; b < tuning.bosses.size(); ++b) FUZZ_CHECK(sameTables(tuning.bosses[b], defaults.bosses[b]));
        FUZZ_CHECK(tuning.environmentNames == defaults.environmentNames);
        return 0;
    }
    FUZZ_CHECK(log.errorCount() == 0);
    for (const game::HeroKindTuning& k : tuning.heroes) {
        for (const auto* table : {&k.hpNear, &k.hpFar, &k.damageNear, &k.damageFar, &k.scale, &k.coinGift}) {
            FUZZ_CHECK(table->size() >= kLevels);
        }
        FUZZ_CHECK(k.names.size() >= kLevels);
    }
    FUZZ_CHECK(tuning.bosses.size() == defaults.bosses.size());
    for (const game::EnemyUnitTables& b : tuning.bosses) {
        for (const auto* table : {&b.hpNear, &b.hpFar, &b.damageNear, &b.damageFar, &b.scale, &b.coinGift}) {
            FUZZ_CHECK(table->size() >= kLevels);
        }
    }
    FUZZ_CHECK(tuning.environmentNames.size() >= 5);
    return 0;
}
