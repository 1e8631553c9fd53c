/*
 * Builds canvas elements in layers: element() makes an object with its rectangle, image() and
 * text() add something to draw, and button() and panel() build on image(). A Place carries the
 * layout down to element(), where it becomes a UiRect. The remaining helpers work on finished
 * objects, linking a panel to its close button or fetching typed component references, and accept
 * an empty object reference.
 */
#include "game/scenes/ui_builder.h"

namespace game::ui {

// Both anchors are the same point, so the size is absolute and does not follow the parent's.
Place Place::at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return Place{anchor, anchor, position, size, {0.5f, 0.5f}};
}

// With the anchors on opposite corners, the size is added to the parent's. A margin of 4 gives -8
// each way, so a 200 x 60 parent yields 192 x 52.
Place Place::fill(float margin) {
    return Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-2.0f * margin, -2.0f * margin}, {0.5f, 0.5f}};
}

eng::ObjectRef element(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, const Place& place) {
    eng::ObjectRef o = engine.createObject(name, parent);
    // UiRect takes the pivot before position and size, while Place stores it last. All are vec2,
    // so a mix-up would still compile.
    o->addComponent<eng::UiRect>(place.anchorMin, place.anchorMax, place.pivot, place.position, place.size);
    return o;
}

eng::ObjectRef image(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, const Place& place,
                     const std::string& sprite, glm::vec4 color) {
    eng::ObjectRef o = element(engine, name, parent, place);
    o->addComponent<eng::UiImage>(sprite, color);
    return o;
}

eng::ObjectRef text(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, const Place& place,
                    const std::string& content, float fontSize, glm::vec4 color) {
    eng::ObjectRef o = element(engine, name, parent, place);
    auto& t = o->addComponent<eng::UiText>(content, fontSize);
    t.color = color;
    return o;
}

eng::ObjectRef button(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, const Place& place,
                      const std::string& sprite, const std::string& label, std::function<void()> onClick,
                      glm::vec4 color) {
    eng::ObjectRef o = image(engine, name, parent, place, sprite, color);
    o->addComponent<eng::UiButton>(std::move(onClick));
    // The font follows the button's height up to a cap of 30: a height of 50 gives 21, and 80
    // would give 33.6 but gets 30. This reads place.size directly, so it expects a fixed size as
    // from Place::at(), not a stretched one.
    if (!label.empty()) text(engine, "Label", o, Place::fill(4.0f), label, std::min(30.0f, place.size.y * 0.42f));
    return o;
}

eng::ObjectRef panel(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, glm::vec2 windowSize,
                     const std::string& windowSprite) {
    eng::ObjectRef o = image(engine, name, parent, Place::fill(), "", kDim);
    o->addComponent<eng::UiPanel>();
    // Must stay the first object created under the panel, since callers are promised the window as
    // its first child.
    image(engine, "Window", o, Place::at({0.5f, 0.5f}, {0.0f, 0.0f}, windowSize), windowSprite);
    return o;
}

// Hands the same reference back, empty or not, so it can wrap a creating call.
eng::ObjectRef marksRole(eng::ObjectRef object) {
    if (object) object->addComponent<eng::UiRoleMark>();
    return object;
}

// Does nothing without a UiPanel. A later call replaces the button set before.
void closesPanel(eng::ObjectRef panel, eng::ObjectRef button) {
    if (auto* p = panel ? panel->getComponent<eng::UiPanel>() : nullptr) p->closeButton = button;
}

// Gives an empty reference when the object or its text is absent, so callers must test it before
// use.
eng::ComponentRef<eng::UiText> textRef(eng::ObjectRef object) {
    auto* t = object ? object->getComponent<eng::UiText>() : nullptr;
    return t != nullptr ? t->refAs<eng::UiText>() : eng::ComponentRef<eng::UiText>();
}

// Also fits the results of button() and panel(), which carry the UiImage that image() gave them.
eng::ComponentRef<eng::UiImage> imageRef(eng::ObjectRef object) {
    auto* t = object ? object->getComponent<eng::UiImage>() : nullptr;
    return t != nullptr ? t->refAs<eng::UiImage>() : eng::ComponentRef<eng::UiImage>();
}

eng::ComponentRef<eng::UiButton> buttonRef(eng::ObjectRef object) {
    auto* t = object ? object->getComponent<eng::UiButton>() : nullptr;
    return t != nullptr ? t->refAs<eng::UiButton>() : eng::ComponentRef<eng::UiButton>();
}

}  // namespace game::ui
