#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_role_mark.h"
#include "engine/ui/ui_text.h"

namespace game::ui {

// Small helpers for laying out the game's canvas (540 x 960 canvas units, origin
// bottom-left, y up). A Place says where an element sits in its parent.
struct Place {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 position{0.0f};  // of the pivot, from the anchor point
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    // Pinned to one anchor point of the parent with a fixed size.
    static Place at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Stretched over the whole parent, inset by a margin.
    static Place fill(float margin = 0.0f);
};

inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};

// A bare element (a group of others).
eng::ObjectRef element(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, const Place& place);
// An element with an image.
eng::ObjectRef image(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, const Place& place,
                     const std::string& sprite, glm::vec4 color = kWhite);
// An element with a text; returns the text component's object.
eng::ObjectRef text(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, const Place& place,
                    const std::string& content, float fontSize, glm::vec4 color = kWhite);
// A button with its image and a label child named "<name>/Label".
eng::ObjectRef button(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, const Place& place,
                      const std::string& sprite, const std::string& label, std::function<void()> onClick,
                      glm::vec4 color = kWhite);
// A full-screen dimmed panel that blocks the world behind it while shown, with a
// centred window of the given size as its first child ("<name>/Window").
eng::ObjectRef panel(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, glm::vec2 windowSize,
                     const std::string& windowSprite = "panel");

// Marks `object` as telling what its button does (a video icon): showing or hiding
// it gives the button a new role, and presses that come just after are held back.
eng::ObjectRef marksRole(eng::ObjectRef object);
// Names `button` as the panel's close button: the back key presses it.
void closesPanel(eng::ObjectRef panel, eng::ObjectRef button);

eng::ComponentRef<eng::UiText> textRef(eng::ObjectRef object);
eng::ComponentRef<eng::UiImage> imageRef(eng::ObjectRef object);
eng::ComponentRef<eng::UiButton> buttonRef(eng::ObjectRef object);

}  // namespace game::ui
