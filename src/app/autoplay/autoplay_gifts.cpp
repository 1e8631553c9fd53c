#include <charconv>
#include <string>

#include "app/autoplay/autoplay_bot.h"
#include "engine/ui/ui_button.h"

namespace app::autoplay {

namespace {

// The first whole number in a text such as "+1000" or "... received 3000 Coin".
long long firstNumber(const std::string& text) {
    const size_t at = text.find_first_of("0123456789");
    if (at == std::string::npos) return 0;
    long long value = 0;
    std::from_chars(text.data() + at, text.data() + text.size(), value);
    return value;
}

constexpr double kSpinWaitLimit = 10.0;  // game seconds; a spin takes 6.5

}  // namespace

bool AutoplayBot::interactable(const std::string& name) const {
    eng::ObjectRef o = engine_.find(name);
    const auto* b = o ? o->getComponent<eng::UiButton>() : nullptr;
    return b != nullptr && b->interactable;
}

long long AutoplayBot::takeDailyGift(LevelResult& result) {
    if (!active("_imageNoticeDaily") || !press("PressDailyGift")) return 0;
    long long coins = 0;
    for (int day = 1; day <= 4; ++day) {
        const std::string claim = "PressGetGiftByDay" + std::to_string(day);
        if (!interactable(claim) || !press(claim)) continue;
        engine_.runFrame();  // the doubling panel writes its amount when it starts
        coins = firstNumber(text("Earn_Txt"));
        break;
    }
    // Declining the doubling closes both panels; with no day offered, close the panel.
    if (press("PressNoThanks")) {
        ++result.videosOffered;
        ++result.videosDeclined;
    } else {
        press("PressClose");
    }
    return coins;
}

long long AutoplayBot::takeFreeSpin(LevelResult& result) {
    if (!active("_imageNoticeLuckySpin") || !press("PressSpinLucky")) return 0;
    long long coins = 0;
    // Only a free turn is taken; a turn that costs a video is declined.
    if (active("LuotQuay_Txt") && press("TurnWheel")) {
        const double start = engine_.time().time();
        while (!active("PanelLucky") && engine_.time().time() - start < kSpinWaitLimit) engine_.runFrame();
        if (!active("PanelLucky")) {
            fail("the lucky spin gave no prize within " + std::to_string(static_cast<int>(kSpinWaitLimit)) + " s");
        } else {
            coins = firstNumber(text("quantity"));
            press("PressClamLucky");
        }
    }
    if (active("TurnWheel") && !active("LuotQuay_Txt")) {
        // A turn is left, but only for a video.
        ++result.videosOffered;
        ++result.videosDeclined;
    }
    press("PressCloseSpin");
    return coins;
}

}  // namespace app::autoplay
