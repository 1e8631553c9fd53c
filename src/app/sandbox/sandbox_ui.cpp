/*
 * Builds the sandbox's canvas: a coin label, two action buttons and a settings panel with its open
 * and close buttons. Each button carries a lambda that holds an ObjectRef and, for coins and
 * video, a reference to the engine, so the engine must outlive those buttons. A press runs the
 * matching helper, which looks the target object up again and leaves it alone if it is gone. The
 * coin label is shared: coin presses and video results both overwrite its text.
 */
#include <climits>
#include <string>

#include "app/sandbox/sandbox_scene.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "platform/ads/ad_outcomes.h"

namespace app {

namespace {

constexpr const char* kCoinsKey = "coins";
// The PressAddCoin button's label spells this amount out by hand, so change both together.
constexpr int kCoinsPerPress = 10;

eng::SceneObject& addElement(eng::Engine& engine, const char* name, eng::ObjectRef parent, const eng::UiRect& rect) {
    eng::SceneObject& element = *engine.createObject(name, parent).get();
    element.addComponent<eng::UiRect>(rect);
    return element;
}

// A rectangle pinned to one anchor point of its parent.
eng::UiRect pinned(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return eng::UiRect(anchor, anchor, anchor, position, size);
}

eng::SceneObject& addButton(eng::Engine& engine, const char* name, eng::ObjectRef parent, const eng::UiRect& rect,
                            const char* label, std::function<void()> onClick) {
    eng::SceneObject& button = addElement(engine, name, parent, rect);
    button.addComponent<eng::UiImage>("", glm::vec4(0.2f, 0.3f, 0.5f, 1.0f));
    button.addComponent<eng::UiText>(label, 26.0f);
    button.addComponent<eng::UiButton>(std::move(onClick));
    return button;
}

// Skips an object that is gone or has no UiText, so a late press cannot dereference null.
void setText(eng::ObjectRef object, const std::string& text) {
    if (eng::SceneObject* o = object.get()) {
        if (auto* t = o->getComponent<eng::UiText>()) t->text = text;
    }
}

std::string coinsText(int coins) { return "coins: " + std::to_string(coins); }

void addCoins(eng::Engine& engine, eng::ObjectRef coinText) {
    eng::SettingsStore* store = engine.settings();
    // Without a store the handler stops here and leaves the label as it was, so the screen does
    // not show coins that were not kept.
    if (store == nullptr) {
        engine.log().error("sandbox: no settings store, coins are not kept");
        return;
    }
    const int coins = store->getInt(kCoinsKey, 0);
    // Tests before adding, because signed overflow is undefined. The count stops at INT_MAX:
    // 2147483637 still gains the full 10, while 2147483640 becomes 2147483647.
    const int next = coins > INT_MAX - kCoinsPerPress ? INT_MAX : coins + kCoinsPerPress;
    store->setInt(kCoinsKey, next);
    setText(coinText, coinsText(next));
}

void watchVideo(eng::Engine& engine, eng::ObjectRef coinText) {
    auto* ads = engine.service<platform::ScriptedAdOutcomes>();
    if (ads == nullptr) engine.log().error("sandbox: no ad outcome queue, the video fails");
    // With nothing scripted the video plays to the end, as a patient player would.
    const platform::RewardedOutcome outcome =
        ads != nullptr ? ads->next(platform::RewardedOutcome::Complete) : platform::RewardedOutcome::Fail;
    // Takes the place of the coin count until the next coin press writes it back.
    setText(coinText, "video: " + std::string(platform::outcomeName(outcome)));
}

void setShown(eng::ObjectRef object, bool shown) {
    if (eng::SceneObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void buildSandboxUi(eng::Engine& engine) {
    const eng::ObjectRef canvas = engine.createObject("Canvas");
    canvas->addComponent<eng::UiRect>(
        eng::UiRect({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}));

    eng::SceneObject& coinText =
        addElement(engine, "Coin_Txt", canvas, pinned({0.5f, 1.0f}, {0.0f, -40.0f}, {400.0f, 60.0f}));
    // Reads the same key addCoins writes, so the label opens with the kept count, or 0 without a
    // store.
    const int coins = engine.settings() != nullptr ? engine.settings()->getInt(kCoinsKey, 0) : 0;
    coinText.addComponent<eng::UiText>(coinsText(coins), 36.0f);
    const eng::ObjectRef coinRef = coinText.ref();

    addButton(engine, "PressAddCoin", canvas, pinned({0.5f, 0.0f}, {-130.0f, 90.0f}, {220.0f, 90.0f}), "+10 coins",
              [&engine, coinRef] { addCoins(engine, coinRef); });
    addButton(engine, "PressWatchVideo", canvas, pinned({0.5f, 0.0f}, {130.0f, 90.0f}, {220.0f, 90.0f}), "watch video",
              [&engine, coinRef] { watchVideo(engine, coinRef); });

    eng::SceneObject& panel =
        addElement(engine, "SettingPanel", canvas, pinned({0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 520.0f}));
    panel.addComponent<eng::UiPanel>();
    panel.addComponent<eng::UiImage>("", glm::vec4(0.1f, 0.1f, 0.15f, 0.92f));
    addElement(engine, "SettingTitle", panel.ref(), pinned({0.5f, 1.0f}, {0.0f, -50.0f}, {380.0f, 60.0f}))
        .addComponent<eng::UiText>("Settings", 36.0f);
    const eng::ObjectRef panelRef = panel.ref();
    addButton(engine, "PressCloseSetting", panelRef, pinned({0.5f, 0.0f}, {0.0f, 70.0f}, {200.0f, 80.0f}), "close",
              [panelRef] { setShown(panelRef, false); });
    // Starts hidden. PressOpenSetting hangs from the canvas instead of the panel, as it has to be
    // there while the panel is inactive.
    panel.setActive(false);

    addButton(engine, "PressOpenSetting", canvas, pinned({1.0f, 1.0f}, {-80.0f, -50.0f}, {140.0f, 80.0f}), "settings",
              [panelRef] { setShown(panelRef, true); });
}

}  // namespace app
