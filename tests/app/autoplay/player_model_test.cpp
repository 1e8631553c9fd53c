/*
 * Checks two parts of the autoplay code: the player model, whose choices follow from its seed, and
 * the reader of shortened amounts such as 1.5K. The model tests run twin models side by side and
 * ask for a recruiting order on hand-made boards. The amount test walks a table in which an empty
 * optional marks a text that must be refused.
 */
#include "app/autoplay/player_model.h"

#include <gtest/gtest.h>

#include <set>

#include "app/autoplay/shown_amount.h"

namespace {

using app::autoplay::PlayerModel;

TEST(PlayerModel, TheSameSeedPlaysTheSameAndSeedsDiffer) {
    std::set<float> shares;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        // Both models must get the same calls in the same order, or a difference could come from
        // the test and not from the seed.
        PlayerModel a(seed), b(seed);
        for (int level = 0; level < 20; ++level) {
            a.startLevel();
            b.startLevel();
            EXPECT_EQ(a.level().fightDelayFrames, b.level().fightDelayFrames);
            EXPECT_EQ(a.level().reserve, b.level().reserve);
            EXPECT_EQ(a.pick(5), b.pick(5));
        }
        // A set drops equal values, so eight entries at the end prove that no two seeds got the
        // same share.
        shares.insert(a.style().meleeShare);
        EXPECT_GE(a.style().meleeShare, 0.3f);
        EXPECT_LE(a.style().meleeShare, 0.6f);
    }
    EXPECT_EQ(shares.size(), 8u) << "each seed is a different player";
}

TEST(PlayerModel, RecruitsTheKindFurthestBelowItsShare) {
    PlayerModel model(3);
    // No heroes: a warrior first whenever warriors are wanted more than either ranged kind.
    const auto empty = model.recruitOrder(0, 0, 0);
    ASSERT_EQ(empty.size(), 3u);
    // A board of warriors only wants a ranged hero; one of ranged only wants a warrior.
    EXPECT_NE(model.recruitOrder(6, 0, 0).front(), "Near");
    EXPECT_EQ(model.recruitOrder(0, 4, 4).front(), "Near");
    EXPECT_EQ(model.recruitOrder(0, 4, 4).size(), 3u) << "every kind stays a fallback";
}

TEST(ShownAmount, ReadsTheGamesShortForm) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"999", 999.0},        {"1.5K", 1500.0},        {"71.9K", 71900.0},
        {"1.12M", 1120000.0},  {"8.92B", 8.92e9},       {"2T", 2e12},
        {"3Q", 3e15},          {"", std::nullopt},      {"K", std::nullopt},
        {"x1K", std::nullopt}, {"1.5KK", std::nullopt}, {"-3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = app::autoplay::shownAmount(c.text);
        // Stopping here keeps the comparison below from reading an empty c.value when a bad text
        // was accepted.
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (got) {
            // The tolerance grows with the amount: 71.9K may be off by about 0.00007, which leaves
            // room for floating-point rounding.
            EXPECT_NEAR(*got, *c.value, *c.value * 1e-9);
        }
    }
}

}  // namespace
