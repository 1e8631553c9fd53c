#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

// The question the back key asks on the main screen: quit the game, or keep
// playing. Quitting waits for the next frame, so whatever this frame queued (a
// board save, say) has run and been saved before the run ends.
class QuitConfirm : public eng::Cloneable<QuitConfirm> {
public:
    eng::ObjectRef panel;  // "QuitGamePanel"

    // Shows the question (the back key with no panel open).
    void Ask();
    void PressQuitGame();
    void PressKeepPlaying();

    void visitRefs(eng::RefVisitor& v) override { v.visit(panel); }
};

}  // namespace game
