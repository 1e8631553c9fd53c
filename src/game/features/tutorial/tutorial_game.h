#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

// The how-to-play panel, on the panel's object. Opening it puts the main screen
// away; closing it records the tutorial as seen and brings the main screen back.
class TutorialGame : public eng::Cloneable<TutorialGame> {
public:
    eng::ObjectRef MainPanel;  // the main screen's panel

    // Click sound, hides MainPanel, shows this panel.
    void PressOpenTuTorial();
    // Click sound, "Tutorial" = 1, hides this panel, shows MainPanel.
    void PressCloseTuTorial();

    void visitRefs(eng::RefVisitor& v) override { v.visit(MainPanel); }
};

// Shows `Target` (the button that opens the how-to-play panel) whenever the
// object this sits on is shown, but only once the first-run tutorial is over:
// during the first run the hints on the board are the tutorial, and closing the
// panel, which marks the tutorial done, would leave them stranded.
class TutorialButtonGate : public eng::Cloneable<TutorialButtonGate> {
public:
    eng::ObjectRef Target;

    void onEnable() override;

    void visitRefs(eng::RefVisitor& v) override { v.visit(Target); }
};

}  // namespace game
