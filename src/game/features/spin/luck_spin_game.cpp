/*
 * Runs the lucky wheel from button to payout. A press, or the video reward, leads to startSpin,
 * which picks the target angle and spends the turn; update then moves the wheel each frame until
 * the time is up, and awardPrize pays by the rest angle and swaps the panels. _isStarted marks a
 * spin in progress, and NumberTurnSpin is written back to the settings whenever a spin starts,
 * which the badge refresh relies on because it reads the saved count.
 */
#include "game/features/spin/luck_spin_game.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"
#include "game/features/notice/notice_refresh.h"
#include "game/services/rewarded_gate.h"

namespace game {

namespace {

// The spin button's image while a spin runs and while none does.
constexpr float kSpinningAlpha = 0.5f;

}  // namespace

void LuckSpinGame::start() {
    GameContext::of(engine()).luckSpinGame = refAs<LuckSpinGame>();
    NumberTurnSpin = prefsOf(engine()).getInt(keys::kNumberTurnSpin, 0);
    showTurns();
    engine().log().info("sss" + std::to_string(NumberTurnSpin));
    UpdateStatusSpin();
}

// The panel's own coin counter follows the wallet each time the panel is shown,
// so it never shows a stale amount before the first prize.
void LuckSpinGame::onEnable() { showWallet(); }

// Markers and button follow the state every frame, so code that changes NumberTurnSpin or
// _isStarted need not touch them.
void LuckSpinGame::update() {
    UpdateStatusSpin();
    if (eng::UiButton* button = TurnButton.get()) {
        button->interactable = !_isStarted;
        if (auto* image = button->object().getComponent<eng::UiImage>()) {
            image->color = {1.0f, 1.0f, 1.0f, _isStarted ? kSpinningAlpha : 1.0f};
        }
    }
    if (!_isStarted) return;

    _currentLerpRotationTime += static_cast<float>(engine().time().deltaTime());
    bool finished = false;
    // The time is capped so that the last frame lands exactly on the final angle however long that
    // frame was.
    if (_currentLerpRotationTime > kSpinSeconds) {
        _currentLerpRotationTime = kSpinSeconds;
        _isStarted = false;
        // The next spin starts from the remainder: after -1890 it is -90, the same position
        // without the five full turns. This also feeds awardPrize, so it must be set before the
        // payout.
        _startAngle = spinRestAngle(_finalAngle);
        finished = true;
    }
    const float e = spinEase(_currentLerpRotationTime / kSpinSeconds);
    if (auto* wheel = Circle ? Circle->getComponent<eng::UiRect>() : nullptr) {
        // From -90 to -1830, halfway through the time the ease is 0.5 and the wheel stands at
        // -960. On the last frame the ease is 1, so the new _startAngle cancels out.
        wheel->setRotationZ(_startAngle + (_finalAngle - _startAngle) * e);
    }
    // Paid after the wheel's last turn is placed, so the prize panel opens on the
    // wheel at rest.
    if (finished) awardPrize();
}

void LuckSpinGame::TurnWheel() {
    playClick(engine());
    if (NumberTurnSpin <= 0) {
        // Returns without spinning; the reward handler starts the spin itself.
        rewardedGate(engine(), TYPEREWARDVIDEO::SPIN_LUCKY, "SpinLucky", {}, false);
        return;
    }
    startSpin();
}

void LuckSpinGame::RewardSpinLuck_VideoAds() {
    // startSpin takes this turn off again, so the saved count ends at 0.
    NumberTurnSpin = 1;
    startSpin();
}

void LuckSpinGame::startSpin() {
    // A finished spin leaves the time at 6.5, and without this reset the next one would end on its
    // first moving frame.
    _currentLerpRotationTime = 0.0f;
    _sectorsAngles = spinSectorAngles();
    const int pick = engine().random().rangeInt(0, kSpinSectorCount - 1);
    _isStarted = true;
    _finalAngle = spinFinalAngle(_sectorsAngles[static_cast<size_t>(pick)]);
    // The turn is spent and saved as the spin begins, not when the prize is paid.
    NumberTurnSpin -= 1;
    prefsOf(engine()).setInt(keys::kNumberTurnSpin, NumberTurnSpin);
    showTurns();
}

void LuckSpinGame::awardPrize() {
    // Rest angles are whole multiples of 30, so the cut to int loses nothing: -90 pays 7000.
    RewardCoins(spinPrizeCoins(static_cast<int>(std::trunc(_startAngle))));
    eng::setActive(PanelLucky, true);
    eng::setActive(PanelSpin, false);
}

void LuckSpinGame::PressClamLucky() {
    playClick(engine());
    eng::setActive(PanelLucky, false);
    // Switched off first so that the next line is a real change even when the panel was already
    // open.
    eng::setActive(PanelPopupMap, false);
    eng::setActive(PanelPopupMap, true);
    eng::setActive(PanelSpin, true);
    CheckNoticeSetting();
}

void LuckSpinGame::UpdateStatusSpin() {
    const bool noTurn = NumberTurnSpin <= 0;
    eng::setActive(VideoAds, noTurn);
    eng::setActive(LuotQuay_Txt, !noTurn);
}

void LuckSpinGame::AddCoins(int gift) {
    // The header follows too: the wallet is shown on the main screen under this panel.
    if (GameManager* gm = GameContext::of(engine()).gameManager.get()) gm->ChangeCoin(gift);
    showWallet();
}

void LuckSpinGame::RewardCoins(int awardCoins) {
    AddCoins(awardCoins);
    eng::setText(quantity, "Congratulation! You've received " + std::to_string(awardCoins) + " Coin");
}

void LuckSpinGame::CheckNoticeSetting() {
    refreshNoticeBadges(engine(), NoticeHolder::LuckSpinGame, NoticeBadges{_imageNoticeLuckySpin, _imageNoticeDaily});
}

// A negative count is shown as 0.
void LuckSpinGame::showTurns() {
    eng::setText(_NumberTurnSpinText, std::to_string(NumberTurnSpin > 0 ? NumberTurnSpin : 0));
}

void LuckSpinGame::showWallet() {
    if (const GameManager* gm = GameContext::of(engine()).gameManager.get()) {
        eng::setText(CoinTxt, FormatNumber(gm->coinGame));
    }
}

void LuckSpinGame::visitRefs(eng::RefVisitor& v) {
    v.visit(_NumberTurnSpinText);
    v.visit(TurnButton);
    v.visit(VideoAds);
    v.visit(LuotQuay_Txt);
    v.visit(Circle);
    v.visit(PanelSpin);
    v.visit(PanelLucky);
    v.visit(quantity);
    v.visit(CoinTxt);
    v.visit(PanelPopupMap);
    v.visit(_imageNoticeLuckySpin);
    v.visit(_imageNoticeDaily);
}

}  // namespace game
