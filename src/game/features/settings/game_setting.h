#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/ui/ui_image.h"

namespace game {

// The settings panel's sound switch, on the panel's object. The switch writes
// "isOnSound", which every sound request reads; the music already playing goes on.
class GameSetting : public eng::Cloneable<GameSetting> {
public:
    eng::ComponentRef<eng::UiImage> SoundImage;     // the switch's picture
    std::vector<std::string> listImageStatusSound;  // [0] sound off, [1] sound on
    bool isOnSound = true;                          // the switch as the panel holds it
    int statusSound = 1;                            // the saved value last read

    // The panel is built hidden, so this runs the first time it is shown after
    // the scene loads; later the picture changes only through the switch.
    void awake() override { SetImageStatusSound(); }

    // Reads "isOnSound" (default 1): any value but 0 shows sprite 1 (on), 0 shows sprite 0.
    void SetImageStatusSound();
    // The switch: clicks when the sound is on at that moment, flips the held
    // state, saves 1 or 0 and shows the new picture.
    void PressSelectSound();
    // Click sound, then hides the panel.
    void PressClose();

    void visitRefs(eng::RefVisitor& v) override { v.visit(SoundImage); }
};

}  // namespace game
