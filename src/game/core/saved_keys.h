#pragma once

#include <array>
#include <string>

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

struct SavedKey {
    const char* name;
    SavedType type;
};

// The table of fixed keys with the type each is stored as (the per-level
// "CountRVLv" keys are ints and are not listed).
inline constexpr std::array<SavedKey, 42> kSavedKeys = {{
    {keys::kFirstGame, SavedType::Int},
    {keys::kMCoin, SavedType::String},
    {keys::kLevel, SavedType::Int},
    {keys::kListContainerPlayer, SavedType::String},
    {keys::kListUnlockedPlayerNear, SavedType::String},
    {keys::kListUnlockedPlayerFar, SavedType::String},
    {keys::kListUnlockedPlayerPhep, SavedType::String},
    {keys::kCurrentCoinBuyNear, SavedType::Float},
    {keys::kCurrentCoinBuyFar, SavedType::Float},
    {keys::kCurrentCoinBuyPhep, SavedType::Float},
    {keys::kTutorial, SavedType::Int},
    {keys::kStepTutorial, SavedType::Int},
    {keys::kTutorialSkill, SavedType::Int},
    {keys::kTutorialBonusLv, SavedType::Int},
    {keys::kSkillRobot, SavedType::Int},
    {keys::kSkillMayBay, SavedType::Int},
    {keys::kSkillDongBang, SavedType::Int},
    {keys::kCountVideoAdsPlayer, SavedType::Int},
    {keys::kIndexLevelOffer, SavedType::Int},
    {keys::kCountVideoAdsOfferNear, SavedType::Int},
    {keys::kCountVideoAdsOfferFar, SavedType::Int},
    {keys::kIndexImgMap, SavedType::Int},
    {keys::kPopUpImgMap, SavedType::Int},
    {keys::kIsItemBoss, SavedType::Int},
    {keys::kIndexBossItemMap, SavedType::Int},
    {keys::kLvBonus, SavedType::Int},
    {keys::kCountBonusLv, SavedType::Int},
    {keys::kUnlockPVP, SavedType::Int},
    {keys::kHandTutorialPVP, SavedType::Int},
    {keys::kIsUnlockPVPRV, SavedType::Int},
    {keys::kRankPVPPlayer, SavedType::Int},
    {keys::kScorePVPPlayer, SavedType::Int},
    {keys::kCountLoseGame, SavedType::Int},
    {keys::kMaxCoinWinTemp, SavedType::Float},
    {keys::kIndexDayGift, SavedType::Int},
    {keys::kCheckDaNhanGiftDay, SavedType::Int},
    {keys::kDateDaily, SavedType::String},
    {keys::kNumberTurnSpin, SavedType::Int},
    {keys::kCountOpenAds, SavedType::Int},
    {keys::kIsOnSound, SavedType::Int},
    {keys::kIronSourceConsent, SavedType::Int},
    {keys::kBattleSpeed, SavedType::Int},
}};

}  // namespace game
