#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/core/game_types.h"

namespace eng {
class UiImage;
class UiText;
class UiRect;
class SettingsStore;
class Engine;
}  // namespace eng

namespace game {

// The entry of a per-level table, or null when the table is shorter (scene data
// left out).
const std::string* entryAt(const std::vector<std::string>& list, int index);

// A hero's name as cards show it.
std::string upperCase(std::string text);

// A hero card: portrait, name, weapon icon, power bar and stars for one kind and
// level. On the board's unlock panel it also offers a coin reward for a video;
// album cards have no reward text.
class UnlockHeroGame : public eng::Cloneable<UnlockHeroGame> {
public:
    eng::ComponentRef<eng::UiImage> LogoPlayer_Img;
    std::vector<std::string> listLogoPlayerNearImg;  // portrait sprites by level
    std::vector<std::string> listLogoPlayerFarImg;
    std::vector<std::string> listLogoPlayerPhepImg;
    eng::ComponentRef<eng::UiText> NamePlayer_Txt;
    std::vector<std::string> listNamePlayerNear;  // names by level
    std::vector<std::string> listNamePlayerFar;
    std::vector<std::string> listNamePlayerPhep;
    eng::ComponentRef<eng::UiImage> Weapon_Img;
    std::vector<std::string> listWeaponImg;          // melee, archer, mage
    eng::ComponentRef<eng::UiRect> m_RectTransform;  // power bar: anchorMax.x is the filled share
    std::vector<eng::ObjectRef> listStars;
    eng::ObjectRef MainPanel;                   // shown again when this panel closes
    eng::ComponentRef<eng::UiText> CoinRV_Txt;  // absent on album cards

    TYPE_PLAYER typePlayer = TYPE_PLAYER::ATK_NEAR;  // set by the caller
    int indexLevel = 0;                              // set by the caller
    float CoinGetRV = 0.0f;

    // Fills the card from typePlayer and indexLevel.
    void LoadUnlockedPlayerPanel();
    // The board panel's buttons (board/unlock_hero_game.cpp): the reward, coins now
    // under IsNoAds, else after a rewarded video; and close.
    void PressGetCoinUnlockHero_VideoAds();
    void PressClose();

    void visitRefs(eng::RefVisitor& v) override;
};

// A card of a hero the player does not have yet: the portrait only.
class LockHeroGame : public eng::Cloneable<LockHeroGame> {
public:
    eng::ComponentRef<eng::UiImage> LogoPlayer_Img;
    std::vector<std::string> listLogoPlayerNearImg;
    std::vector<std::string> listLogoPlayerFarImg;
    std::vector<std::string> listLogoPlayerPhepImg;
    TYPE_PLAYER typePlayer = TYPE_PLAYER::ATK_NEAR;
    int indexLevel = 0;

    void LoadLockedPlayerPanel();

    void visitRefs(eng::RefVisitor& v) override { v.visit(LogoPlayer_Img); }
};

// The unlock reward: the larger of the saved melee and archer prices (50 each
// when unsaved; the melee price only when strictly greater).
float unlockHeroRewardAmount(const eng::Engine& engine);

}  // namespace game
