#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class Animator;
class UiText;
}  // namespace eng

namespace game {

class GameManager;
class KimSpinControl;

// A result panel (win or lose, by the scene switch isWin). When it is first shown
// it settles the level in one pass (settlement.cpp): the reward into the saved
// wallet, the saved level and counters, the recruit prices, analytics. Then the
// player multiplies the reward by the needle's value through a rewarded video, or
// continues to the next load of the game scene.
class WinLoseGame : public eng::Cloneable<WinLoseGame> {
public:
    static constexpr double kReloadDelay = 1.5;  // seconds from the multiplied reward to the reload

    bool isWin = false;
    int64_t coinGet = 0;  // the reward shown as earned, already paid into the wallet
    eng::ComponentRef<eng::UiText> CoinEarned_Txt;
    eng::ComponentRef<eng::UiText> ValueMulCoin_Txt;
    eng::ComponentRef<eng::Animator> animatorZoom;
    eng::ComponentRef<KimSpinControl> kimSpinControl;

    // The settlement, once per panel and scene load.
    void start() override;
    // What the multiplier video would pay in total.
    void update() override;

    void PressClampMulCoin_VideoAds();
    void RewardClampMul_VideoAds();
    void PressReplay();
    // Reloads the game scene kReloadDelay seconds from now.
    void waitCallScene();

    void visitRefs(eng::RefVisitor& v) override;

private:
    void settle();
    void showEarned(int64_t amount);
    int multiplier() const;
    bool inBonusScene() const;
    // "SceneGame" from the bonus scene, otherwise the active scene again.
    void loadNextScene();
};

}  // namespace game
