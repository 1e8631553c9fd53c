#include "game/core/saved_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The table of saved keys names each key once, by its own constant.
TEST(SavedKeys, TheTableNamesEveryKeyOnce) {
    std::set<std::string> names;
    for (const game::SavedKey& k : game::kSavedKeys) EXPECT_TRUE(names.insert(k.name).second) << k.name;
    for (const char* key : {game::keys::kMCoin, game::keys::kLevel, game::keys::kListContainerPlayer,
                            game::keys::kCurrentCoinBuyPhep, game::keys::kIronSourceConsent}) {
        EXPECT_EQ(names.count(key), 1u) << key;
    }
    EXPECT_EQ(game::keys::countRvLevel(5), "CountRVLv5");
}

}  // namespace
