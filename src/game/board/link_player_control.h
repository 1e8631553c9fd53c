#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class LineRenderer;
}

namespace game {

class GameManager;

// The chain merge of the bonus scene: the player draws one line through heroes
// with the pointer; on release over at least two of them they fuse into one melee
// hero of level (linked - 1) where the middle linked hero stood, and the fight
// starts by itself a second later. Acts once per scene load.
class LinkPlayerControl : public eng::Cloneable<LinkPlayerControl> {
public:
    eng::ComponentRef<eng::LineRenderer> lineRenderer;
    bool isMousePressed = false;             // the pointer is down and linking
    std::vector<eng::ObjectRef> drawPoints;  // linked heroes, in linking order, no repeats
    bool isLinkPlayer = false;               // the chain is made; nothing more happens

    static constexpr float kPickDistance = 100.0f;  // longest ray cast through the pointer
    static constexpr float kLineHeight = 1.6f;      // the line runs through the heroes at this height
    static constexpr double kFightDelay = 1.0;      // seconds from the chain to the fight

    void update() override;

    // One second later: hides the hero's merge effect (if the hero still exists),
    // starts the fight and turns every hero to face straight ahead.
    void waitHideEffectMerge(eng::ObjectRef hero);

    void visitRefs(eng::RefVisitor& v) override;

private:
    void linkUnderPointer();
    void release(GameManager& gm);
    void fuse(GameManager& gm);
    void clearLine();
};

}  // namespace game
