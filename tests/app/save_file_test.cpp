/*
 * Checks how a store's entries become save text and come back, how the checksum over them reacts
 * to change, and which keys and values are accepted. One sample store feeds the first three tests.
 * Most refusal cases swap one piece of its composed text, so they rely on the exact spelling and
 * line layout that composeSaveFile writes. The last test skips the file format and asks
 * savedValueProblem about single values.
 */
#include "app/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::SaveEntry;

// A store as the game leaves it: each type, a per-level key, text with a quote.
std::vector<SaveEntry> sample() {
    // Order matters: the checksum test changes entries 3 and 4 by index, and the round trip
    // compares the lists in order. The value 0.1f has no exact binary form, so it shows whether
    // float text reads back to the same float.
    return {
        {"CountRVLv5", std::int32_t{1}}, {"CurrentCoinBuyNear", 162.5f},
        {"CurrentCoinBuyPhep", 0.1f},    {"ListContainerPlayer", std::string("2,0,near,3_1,1,far,0")},
        {"level", std::int32_t{12}},     {"mCoin", std::string("9223372036854775807")},
    };
}

// Changes only the first match. A missing pattern fails the test but returns the text unchanged,
// because a fatal assertion cannot be used in a function that returns a value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SaveFileTest, AComposedFileParsesBackToTheSameValues) {
    const std::string text = app::composeSaveFile(sample());
    const app::ParsedSave parsed = app::parseSaveFile(text);
    ASSERT_EQ(parsed.error, "");
    // Compares keys, types, exact values and order at once.
    EXPECT_EQ(parsed.entries, sample());
}

TEST(SaveFileTest, TheChecksumCoversEveryKeyTypeAndValue) {
    const std::uint64_t base = app::saveChecksum(1, sample());
    std::vector<SaveEntry> other = sample();
    other[4].value = std::int32_t{13};
    EXPECT_NE(app::saveChecksum(1, other), base);
    // Starts again from a fresh sample, so that a single change explains the new checksum.
    other = sample();
    other[3].key = "ListContainerPlayeR";
    EXPECT_NE(app::saveChecksum(1, other), base);
    other = sample();
    other[4].value = std::string("12");  // the same text, another type
    EXPECT_NE(app::saveChecksum(1, other), base);
    // The same entries under another first argument: that number is covered too.
    EXPECT_NE(app::saveChecksum(2, sample()), base);
    // A key's end and a value's start cannot trade bytes.
    EXPECT_NE(app::saveChecksum(1, {{"ab", std::string("c")}}), app::saveChecksum(1, {{"a", std::string("bc")}}));
}

// Every refusal names what is wrong; the whole file is refused, not just the bad value.
TEST(SaveFileTest, ABadFileIsRefusedWhole) {
    // The altered texts keep the old checksum, so a case that expects another message also shows
    // that its problem is reported ahead of the mismatch. Changing 162.5 to 162.6 leaves a valid
    // float, which only the checksum can catch. The int 4294967308 is 2^32 + 12: cut to 32 bits it
    // would pass as 12.
    const std::string good = app::composeSaveFile(sample());
    const struct {
        const char* what;
        std::string text;
        std::string error;  // a part of the message
    } cases[] = {
        {"one altered byte", replaced(good, "162.5", "162.6"), "checksum does not match"},
        {"a wrong type",
         replaced(good, "\"type\": \"int\",\n      \"value\": 12", "\"type\": \"float\",\n      \"value\": 12"),
         "level is saved as int, not as float"},
        {"a number for text", replaced(good, "\"9223372036854775807\"", "9223372036854775807"), "a string needs text"},
        {"a fraction for an int", replaced(good, "\"value\": 12", "\"value\": 12.5"), "an int needs a whole number"},
        {"an int past 32 bits", replaced(good, "\"value\": 12", "\"value\": 4294967308"),
         "an int needs a whole number"},
        {"a value out of range", replaced(good, "\"value\": 12", "\"value\": -1"), "level = -1 is outside its range"},
        {"a per-level count out of range", replaced(good, "\"value\": 1\n", "\"value\": 4\n"), "outside its range"},
        {"a float past float", replaced(good, "162.5", "1e39"), "a float needs a finite number"},
        {"an unknown version", replaced(good, "\"version\": 1", "\"version\": 2"), "version 2"},
        {"no version", replaced(good, "\"version\": 1", "\"versio\": 1"), "no version"},
        {"an unknown key", replaced(good, "\"level\"", "\"levels\""), "'levels' is not a key the game keeps"},
        {"a key twice", replaced(good, "\"CountRVLv5\"", "\"level\""), "level"},
        {"an unknown type", replaced(good, "\"type\": \"int\"", "\"type\": \"bool\""), "unknown type 'bool'"},
        {"another format", replaced(good, "mergefront save", "mergefront sav"), "not a mergefront save file"},
        {"an extra field", replaced(good, "\"version\": 1", "\"version\": 1, \"x\": 0"), "exactly"},
        {"cut short", good.substr(0, good.size() / 2), "not a JSON object"},
        {"not JSON", "level=12", "not a JSON object"},
        {"a list", "[]", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const app::ParsedSave parsed = app::parseSaveFile(c.text);
        EXPECT_TRUE(parsed.entries.empty());
        // Matches a part of the message and prints all of it on failure.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

// The ranges come from the game's table of saved keys; per-level keys follow their pattern.
TEST(SaveFileTest, ValuesAreCheckedAgainstTheTableOfSavedKeys) {
    // Values sit on both sides of a limit where there is one: level keeps 99998 and refuses 99999.
    // For text, the byte ff never occurs in UTF-8, while c3 a9 is a valid two-byte character. The
    // number ending a CountRVLv key may be 99999, but not 0, 100000, absent or written with a
    // leading zero.
    const struct {
        const char* key;
        eng::SettingValue value;
        bool kept;
    } cases[] = {
        {"level", std::int32_t{0}, true},
        {"level", std::int32_t{99998}, true},
        {"level", std::int32_t{99999}, false},
        {"StepTutorial", std::int32_t{3}, false},
        {"isOnSound", std::int32_t{1}, true},
        {"isOnSound", std::int32_t{2}, false},
        {"BattleSpeed", std::int32_t{0}, false},
        {"CurrentCoinBuyFar", -0.5f, false},
        {"CurrentCoinBuyFar", 3.4e38f, true},
        {"mCoin", std::string(21, '9'), false},
        {"DateDaily", std::string("2025-01-01 12:00:00 PM"), true},
        {"ListContainerPlayer", std::string("\xff"), false},
        {"ListContainerPlayer", std::string("\xed\xa0\x80"), false},  // a surrogate
        {"ListContainerPlayer", std::string("caf\xc3\xa9"), true},
        {"CountRVLv99999", std::int32_t{3}, true},
        {"CountRVLv100000", std::int32_t{0}, false},
        {"CountRVLv0", std::int32_t{0}, false},
        {"CountRVLv05", std::int32_t{0}, false},
        {"CountRVLv", std::int32_t{0}, false},
        {"coins", std::int32_t{5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // An empty problem text means the value is kept.
        EXPECT_EQ(app::savedValueProblem(c.key, c.value).empty(), c.kept) << app::savedValueProblem(c.key, c.value);
    }
}

}  // namespace
