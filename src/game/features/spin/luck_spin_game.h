#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/features/spin/spin_wheel.h"

namespace eng {
class UiText;
class UiButton;
class UiImage;
}  // namespace eng

namespace game {

// The lucky wheel on the spin panel. A turn is free while "NumberTurnSpin" holds
// one, otherwise it costs a rewarded video (purpose SPIN_LUCKY). A spin turns the
// wheel (Circle) for 6.5 s onto a sector picked with the engine's generator, then
// pays that sector's coins into the wallet and shows the prize panel. The spin
// moves only in frames in which this component is active. Published in
// GameContext::luckSpinGame when it starts.
class LuckSpinGame : public eng::Cloneable<LuckSpinGame> {
public:
    // --- scene-set --------------------------------------------------------------
    eng::ComponentRef<eng::UiText> _NumberTurnSpinText;
    eng::ComponentRef<eng::UiButton> TurnButton;
    eng::ObjectRef VideoAds;      // the turn costs a video
    eng::ObjectRef LuotQuay_Txt;  // a free turn is there
    eng::ObjectRef Circle;        // the wheel, turned about its local z axis
    eng::ObjectRef PanelSpin;
    eng::ObjectRef PanelLucky;
    eng::ComponentRef<eng::UiText> quantity;  // the prize message
    eng::ComponentRef<eng::UiText> CoinTxt;   // the wallet on this panel
    eng::ObjectRef PanelPopupMap;             // hidden and shown again when the prize is taken
    eng::ObjectRef _imageNoticeLuckySpin;
    eng::ObjectRef _imageNoticeDaily;

    // --- run-time state ---------------------------------------------------------
    int NumberTurnSpin = 0;  // mirror of "NumberTurnSpin"
    bool _isStarted = false;
    std::array<float, kSpinSectorCount> _sectorsAngles{};
    float _finalAngle = 0.0f;
    float _startAngle = 0.0f;
    float _currentLerpRotationTime = 0.0f;

    void start() override;
    void onEnable() override;
    void update() override;

    // The spin button: a free turn starts a spin, none asks for the video.
    void TurnWheel();
    // The SPIN_LUCKY reward: one turn, spent at once on a spin.
    void RewardSpinLuck_VideoAds();
    // The prize panel's button: back to the wheel and the badges refreshed.
    void PressClamLucky();
    // Shows the video marker when no turn is left, the free-turn marker otherwise.
    void UpdateStatusSpin();
    // Adds coins to the wallet (saturating), shows it in CoinTxt and saves it.
    void AddCoins(int gift);
    void RewardCoins(int awardCoins);
    // The badge refresh of the spin and daily badges.
    void CheckNoticeSetting();

    void visitRefs(eng::RefVisitor& v) override;

private:
    void startSpin();
    void showTurns();
    void showWallet();
    void awardPrize();
};

}  // namespace game
