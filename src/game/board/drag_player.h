#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class PlayerController;

// Turns the pointer into picks, drags and drops on the board, and resolves a drop
// into a move, a merge or a spring back. One per game scene.
class DragPlayer : public eng::Cloneable<DragPlayer> {
public:
    eng::ObjectRef target;
    eng::ObjectRef playerDel;
    bool isMouseDragging = false;
    glm::vec3 tempPosPlayer{0.0f};
    glm::vec3 toDrag{0.0f};
    int IndexCurrentGrid = 0;
    bool isTutorialStep1 = false;
    eng::ObjectRef UnlockedPlayerPanel;
    eng::ObjectRef MainPanel;

    void start() override;
    void update() override;

    // Wait 1 s, then hide the hero's merge effect if the hero still exists.
    void waitHideEffectMerge(eng::ObjectRef hero);
    // The plane hero's video reward: two second-level heroes (board/plane_hero_reward.cpp).
    void RewardPlaneHero_VideoAds();

    void visitRefs(eng::RefVisitor& v) override;

private:
    // A press becomes a drag only once the pointer has moved this far (screen pixels):
    // a tap on a tall hero's head, drawn over the cell behind, leaves it where it stands.
    static constexpr float kTapSlop = 10.0f;
    glm::vec2 pressScreen_{0.0f};
    bool followsPointer_ = false;

    void press();
    void release();
    void drag();
    void resolveDrop(PlayerController& h);
    void merge(PlayerController& h, PlayerController& o, eng::SceneObject& cell);
};

}  // namespace game
