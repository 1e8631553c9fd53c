#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

// What the plane skill's two behaviours share. On start the plane finds its button
// ("MayBaySkill_Btn"), the three enemy-side cells it circles over and the exit
// point "PosEndPlane". It flies to the first waypoint without bombing, then bombs
// every timerMax seconds while it keeps to its course, until timerMaxDestroy seconds
// after take-off (or until no hero is left); then it gives its button back, flies
// toward the exit at 0.3 units per frame and is removed one second later. The
// plane's rotation is never changed.
class PlaneFlight : public eng::Component {
public:
    static constexpr float kWaypointHeight = 3.0f;
    static constexpr float kExitHeight = 2.0f;
    static constexpr float kArrival = 0.1f;      // straight-line distance that counts as there
    static constexpr float kExitStep = 0.3f;     // units per frame on the way out
    static constexpr double kExitSeconds = 1.0;  // from the start of the exit to the removal

    eng::ObjectRef bulletMayBay;  // template carrying a BulletMayBay
    eng::ObjectRef posHand;       // where bombs are released, with their first rotation
    float timerMax = 0.19f;
    float timerShooter = 0.0f;
    float timerMaxDestroy = 3.0f;
    float timerDestroy = 0.0f;
    eng::ObjectRef BtnSkillMayBay;  // "MayBaySkill_Btn", found on start
    eng::ObjectRef GroundEnd1, GroundEnd2, GroundEnd3;
    glm::vec3 PosEnd1{0.0f}, PosEnd2{0.0f}, PosEnd3{0.0f};
    std::vector<glm::vec3> listPos;  // waypoints still to fly, in the behaviour's order
    glm::vec3 CurrentPos{0.0f};
    bool isShooter = false;
    glm::vec3 PosEnd{0.0f};

    void start() override;
    void update() override;
    void visitRefs(eng::RefVisitor& v) override;

    // The names of the three cells, in waypoint order.
    static const char* const kGroundNames[3];

protected:
    PlaneFlight() = default;
    PlaneFlight(const PlaneFlight&) = default;

    // The waypoints found on start (cells missing from the scene are left out).
    const std::vector<glm::vec3>& waypoints() const { return waypoints_; }
    // The first waypoint, then the next one on each arrival.
    virtual glm::vec3 firstWaypoint() = 0;
    virtual glm::vec3 nextWaypoint() = 0;
    // How far the plane may move toward its waypoint this frame.
    virtual float flightStep(float dt) const = 0;
    // Called on each frame of the exit.
    virtual void onExitFrame() {}

private:
    void exitFrame();
    void dropBomb();

    std::vector<glm::vec3> waypoints_;
    bool exiting_ = false;
};

// The skill plane: starts with the first cell and circles the three in order, at
// 4.65 units per second, bombing every 0.19 s; its engine sound stops on the way out.
class MayBayControl : public eng::Cloneable<MayBayControl, PlaneFlight> {
public:
    static constexpr float kSpeed = 4.65f;

    int index = 0;  // the next waypoint to take from listPos

protected:
    glm::vec3 firstWaypoint() override;
    glm::vec3 nextWaypoint() override;
    float flightStep(float dt) const override { return kSpeed * dt; }
    void onExitFrame() override;
};

// The second plane behaviour: waypoints drawn at random without repeats (the list
// refilled in order once used up), 0.1 units per frame, a bomb every 0.3 s; it
// leaves the engine sound alone.
class FighterPlane : public eng::Cloneable<FighterPlane, PlaneFlight> {
public:
    static constexpr float kFrameStep = 0.1f;

    FighterPlane() { timerMax = 0.3f; }

protected:
    glm::vec3 firstWaypoint() override { return nextWaypoint(); }
    glm::vec3 nextWaypoint() override;
    float flightStep(float /*dt*/) const override { return kFrameStep; }
};

}  // namespace game
