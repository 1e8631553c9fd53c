#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

// The object's first live T (this runs for every element at each press and release).
template <typename T>
T* liveOn(const SceneObject& object) {
    return object.firstComponent<T>([](const T& c) { return c.isActiveAndEnabled(); });
}

// The element's UiRect is live and covers the point.
bool covers(const Component& part, glm::vec2 screen) {
    const UiRect* rect = part.getComponent<UiRect>();
    return rect != nullptr && rect->isActiveAndEnabled() && rect->containsScreenPoint(screen);
}

}  // namespace

void UiSystem::handlePointer() {
    const Pointer& pointer = engine_.pointer();
    const glm::vec2 at = pointer.position();
    if (pointer.pressed() && pointer.released() && pointer.held()) {
        // Up, then down again within one frame: finish the old press first.
        release(at);
        press(at);
        return;
    }
    if (pointer.pressed()) press(at);
    if (pointer.released()) release(at);
}

void UiSystem::press(glm::vec2 screen) {
    UiButton* button = buttonComponentAt(screen);
    pressed_ = button != nullptr ? button->refBase() : ComponentRefBase();
}

void UiSystem::release(glm::vec2 screen) {
    const ComponentRefBase down = pressed_;
    pressed_.reset();
    UiButton* button = buttonComponentAt(screen);
    if (button != nullptr && button->refBase() == down) fire(*button);
}

void UiSystem::fire(UiButton& button) {
    // A copy: the handler may replace onClick or remove the button while it runs.
    const std::function<void()> handler = button.onClick;
    if (handler) handler();
}

bool UiSystem::click(SceneObject& object) {
    UiButton* button = object.firstComponent<UiButton>([](const UiButton& b) { return b.clickable(); });
    if (button == nullptr) return false;
    fire(*button);
    return true;
}

UiButton* UiSystem::buttonComponentAt(glm::vec2 screen) const {
    if (buttons_.empty()) return nullptr;
    // The topmost taker under the point decides: a panel or a greyed-out button
    // swallows the press. Topmost is last in draw order: last in tree order, and on
    // one object the rect registered last. The elements are looked at from their
    // takers (far fewer than the rects), each object's rects in the order they came;
    // tree order settles between objects whatever order they are met in.
    const UiRect* top = nullptr;
    UiButton* topButton = nullptr;
    auto consider = [&](const Component& taker) {
        if (!taker.isActiveAndEnabled()) return;
        const SceneObject& object = taker.object();
        for (const auto& component : object.components()) {
            const UiRect* rect = castComponent<UiRect>(component.get());
            if (rect == nullptr || !rect->isActiveAndEnabled() || !rect->containsScreenPoint(screen)) continue;
            if (top != nullptr && engine_.meetsFirst(object, top->object())) continue;
            top = rect;
            topButton = liveOn<UiButton>(object);
        }
    };
    for (const UiButton* button : buttons_) consider(*button);
    for (const UiPanel* panel : panels_) consider(*panel);
    return topButton != nullptr && topButton->interactable ? topButton : nullptr;
}

ObjectRef UiSystem::buttonAt(glm::vec2 screen) const {
    const UiButton* button = buttonComponentAt(screen);
    return button != nullptr ? button->objectRef() : ObjectRef();
}

ObjectRef UiSystem::pressedButton() const {
    const Component* button = pressed_.getBase();
    return button != nullptr && engine_.pointer().held() ? button->objectRef() : ObjectRef();
}

bool UiSystem::coveredByBlocker(glm::vec2 screen) const {
    for (const UiPanel* panel : panels_) {
        if (panel->isActiveAndEnabled() && covers(*panel, screen)) return true;
    }
    for (const UiButton* button : buttons_) {
        if (button->isActiveAndEnabled() && covers(*button, screen)) return true;
    }
    return false;
}

bool UiSystem::blocksWorldPick(glm::vec2 screen) const { return coveredByBlocker(screen); }

bool UiSystem::pointerOverUi() const { return coveredByBlocker(engine_.pointer().position()); }

std::vector<ObjectRef> UiSystem::raycastAll(glm::vec2 screen) const {
    std::vector<ObjectRef> out;
    const std::vector<UiRect*> order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const SceneObject& object = (*it)->object();
        const UiImage* image = liveOn<UiImage>(object);
        const bool target = liveOn<UiButton>(object) != nullptr || liveOn<UiPanel>(object) != nullptr ||
                            (image != nullptr && image->raycastTarget);
        if (target && (*it)->containsScreenPoint(screen)) out.push_back(object.ref());
    }
    return out;
}

}  // namespace eng
