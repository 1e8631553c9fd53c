#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/saved_values.h"

namespace game {

// Every key the game keeps in the settings store, by name. Code names a key only
// through these constants, so a key is spelt once and a search for its text finds
// every reader and writer.
namespace keys {

// Start-up, wallet and board
inline constexpr const char* kFirstGame = "FirstGame";
inline constexpr const char* kMCoin = "mCoin";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kListContainerPlayer = "ListContainerPlayer";
inline constexpr const char* kListUnlockedPlayerNear = "ListUnlockedPlayerNear";
inline constexpr const char* kListUnlockedPlayerFar = "ListUnlockedPlayerFar";
inline constexpr const char* kListUnlockedPlayerPhep = "ListUnlockedPlayerPhep";
inline constexpr const char* kCurrentCoinBuyNear = "CurrentCoinBuyNear";
inline constexpr const char* kCurrentCoinBuyFar = "CurrentCoinBuyFar";
inline constexpr const char* kCurrentCoinBuyPhep = "CurrentCoinBuyPhep";

// First-run tutorial
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kStepTutorial = "StepTutorial";
inline constexpr const char* kTutorialSkill = "TutorialSkill";
inline constexpr const char* kTutorialBonusLv = "TutorialBonusLv";

// Battle skills: 1 = the next use is free
inline constexpr const char* kSkillRobot = "SkillRobot";
inline constexpr const char* kSkillMayBay = "SkillMayBay";
inline constexpr const char* kSkillDongBang = "SkillDongBang";

// Video counters and the hero offer
inline constexpr const char* kCountVideoAdsPlayer = "CountVideoAdsPlayer";
inline constexpr const char* kIndexLevelOffer = "indexLevelOffer";
inline constexpr const char* kCountVideoAdsOfferNear = "countVideoAdsOffer_Near";
inline constexpr const char* kCountVideoAdsOfferFar = "countVideoAdsOffer_Far";

// Levels, environments and bosses
inline constexpr const char* kIndexImgMap = "indexImgMap";
inline constexpr const char* kPopUpImgMap = "PopUpImgMap";
inline constexpr const char* kIsItemBoss = "IsItemBoss";
inline constexpr const char* kIndexBossItemMap = "IndexBossItemMap";

// Bonus coin level
inline constexpr const char* kLvBonus = "lvBonus";
inline constexpr const char* kCountBonusLv = "CountBonusLv";

// Duel
inline constexpr const char* kUnlockPVP = "UnlockPVP";
inline constexpr const char* kHandTutorialPVP = "HandTutorialPVP";
inline constexpr const char* kIsUnlockPVPRV = "IsUnlockPVPRV";
inline constexpr const char* kRankPVPPlayer = "RankPVP_Player";
inline constexpr const char* kScorePVPPlayer = "ScorePVP_Player";

// Results
inline constexpr const char* kCountLoseGame = "CountLoseGame";
inline constexpr const char* kMaxCoinWinTemp = "MaxCoinWinTemp";

// Daily gift, lucky spin and launches
inline constexpr const char* kIndexDayGift = "IndexDayGift";
inline constexpr const char* kCheckDaNhanGiftDay = "CheckDaNhanGiftDay";
inline constexpr const char* kDateDaily = "DateDaily";
inline constexpr const char* kNumberTurnSpin = "NumberTurnSpin";
inline constexpr const char* kCountOpenAds = "CountOpenAds";

// Sound and ads
inline constexpr const char* kIsOnSound = "isOnSound";
// Battle speed: 2 = fights run at double speed
inline constexpr const char* kBattleSpeed = "BattleSpeed";
inline constexpr const char* kIronSourceConsent = "IronSource_Consent";

// "CountRVLv" followed by a level number: video offers counted per level.
inline std::string countRvLevel(int levelNumber) { return "CountRVLv" + std::to_string(levelNumber); }

}  // namespace keys

enum class SavedType { Int, Float, String };

// A saved key with its type and the values the game writes under it: ints and
// floats lie in [low, high]; a string's text is at most `high` bytes long (low is 0).
// A save file holding anything else was not written by this game.
struct SavedKey {
    const char* name;
    SavedType type;
    double low;
    double high;
};

inline constexpr double kAnyCount = std::numeric_limits<std::int32_t>::max();
inline constexpr double kAnyAmount = std::numeric_limits<float>::max();
// The longest text a string key holds: a full board is 15 records of a dozen bytes.
inline constexpr double kLongestSavedText = 4096;

constexpr SavedKey savedInt(const char* name, double low, double high) { return {name, SavedType::Int, low, high}; }
constexpr SavedKey savedFlag(const char* name) { return savedInt(name, 0, 1); }  // 0 or 1
constexpr SavedKey savedCount(const char* name) { return savedInt(name, 0, kAnyCount); }
constexpr SavedKey savedAmount(const char* name) { return {name, SavedType::Float, 0, kAnyAmount}; }
constexpr SavedKey savedText(const char* name, double longest = kLongestSavedText) {
    return {name, SavedType::String, 0, longest};
}

// The table of fixed keys with the type each is stored as and its range. The
// per-level "CountRVLv" keys are not listed: findSavedKey answers for them.
inline constexpr std::array<SavedKey, 42> kSavedKeys = {{
    savedFlag(keys::kFirstGame),
    savedText(keys::kMCoin, 20),  // a 64-bit whole number in decimal
    savedInt(keys::kLevel, 0, kTopSavedLevel),
    savedText(keys::kListContainerPlayer),
    savedText(keys::kListUnlockedPlayerNear),
    savedText(keys::kListUnlockedPlayerFar),
    savedText(keys::kListUnlockedPlayerPhep),
    savedAmount(keys::kCurrentCoinBuyNear),
    savedAmount(keys::kCurrentCoinBuyFar),
    savedAmount(keys::kCurrentCoinBuyPhep),
    savedFlag(keys::kTutorial),
    savedInt(keys::kStepTutorial, 0, 2),
    savedFlag(keys::kTutorialSkill),
    savedFlag(keys::kTutorialBonusLv),
    savedFlag(keys::kSkillRobot),
    savedFlag(keys::kSkillMayBay),
    savedFlag(keys::kSkillDongBang),
    savedCount(keys::kCountVideoAdsPlayer),
    savedInt(keys::kIndexLevelOffer, 0, 9),  // a hero level
    savedFlag(keys::kCountVideoAdsOfferNear),
    savedFlag(keys::kCountVideoAdsOfferFar),
    savedInt(keys::kIndexImgMap, 0, 4),  // one of the five environments
    savedFlag(keys::kPopUpImgMap),
    savedFlag(keys::kIsItemBoss),
    savedInt(keys::kIndexBossItemMap, 0, 2),  // one of the three bosses
    savedCount(keys::kLvBonus),
    savedCount(keys::kCountBonusLv),
    savedFlag(keys::kUnlockPVP),
    savedFlag(keys::kHandTutorialPVP),
    savedFlag(keys::kIsUnlockPVPRV),
    savedInt(keys::kRankPVPPlayer, 1, 130),  // starts at 130 and only rises
    savedCount(keys::kScorePVPPlayer),
    savedCount(keys::kCountLoseGame),
    savedAmount(keys::kMaxCoinWinTemp),
    savedInt(keys::kIndexDayGift, 0, 5),  // a day of the daily gift, 5 once its run has ended
    savedInt(keys::kCheckDaNhanGiftDay, 0, 5),
    savedText(keys::kDateDaily, 64),  // a claim moment
    savedCount(keys::kNumberTurnSpin),
    savedCount(keys::kCountOpenAds),
    savedFlag(keys::kIsOnSound),
    savedFlag(keys::kIronSourceConsent),
    savedInt(keys::kBattleSpeed, 1, 2),  // 1 normal, 2 double
}};

// The row for a key: one of the table, or for "CountRVLv" followed by a level
// number (1 to 99999, no leading zero) the per-level video offer count, 0 to 3.
// Nothing for a key the game does not keep.
std::optional<SavedKey> findSavedKey(std::string_view name);

}  // namespace game
