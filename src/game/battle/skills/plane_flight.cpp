/*
 * Runs the flight shared by two plane behaviours, which supply the choice of waypoint and the
 * length of a step. start collects the cells' positions into waypoints_ and copies them to
 * listPos, from which the behaviours draw. update then either flies and bombs or, once time is up
 * or no hero is left, hands the frame to exitFrame. The first arrival sets isShooter, and it stays
 * set, so bombing goes on between waypoints.
 */
#include "game/battle/skills/plane_flight.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/battle/skills/move_towards.h"
#include "game/battle/skills/skill_strike.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

namespace game {

const char* const PlaneFlight::kGroundNames[3] = {"Ground_13 (4,0)_Enemy", "Ground_3 (4,2)_Enemy",
                                                  "Ground_4 (0,2)_Enemy"};

void PlaneFlight::visitRefs(eng::RefVisitor& v) {
    v.visit(bulletMayBay);
    v.visit(posHand);
    v.visit(BtnSkillMayBay);
    v.visit(GroundEnd1);
    v.visit(GroundEnd2);
    v.visit(GroundEnd3);
}

void PlaneFlight::start() {
    eng::Engine& e = engine();
    BtnSkillMayBay = e.find("MayBaySkill_Btn");
    eng::ObjectRef* grounds[3] = {&GroundEnd1, &GroundEnd2, &GroundEnd3};
    glm::vec3* ends[3] = {&PosEnd1, &PosEnd2, &PosEnd3};
    for (size_t i = 0; i < 3; ++i) {
        *grounds[i] = e.find(kGroundNames[i]);
        if (const eng::SceneObject* g = grounds[i]->get()) {
            const glm::vec3 p = g->position();
            *ends[i] = {p.x, kWaypointHeight, p.z};
            waypoints_.push_back(*ends[i]);
        } else {
            e.log().error(std::string("plane skill: no cell ") + kGroundNames[i] + "; the plane leaves it out");
        }
    }
    // listPos has to be filled before firstWaypoint, which draws from it. With no cells found the
    // plane's own position becomes the goal, since nextWaypoint must not run without waypoints:
    // MayBayControl would take a remainder by zero.
    listPos = waypoints_;
    CurrentPos = waypoints_.empty() ? object().position() : firstWaypoint();

    if (const eng::ObjectRef end = e.find("PosEndPlane")) {
        const glm::vec3 p = end->position();
        PosEnd = {p.x, kExitHeight, p.z};
    } else {
        e.log().error("plane skill: no scene object PosEndPlane; the plane leaves where it took off");
        PosEnd = object().position();
    }
}

void PlaneFlight::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    timerShooter += dt;
    timerDestroy += dt;
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    if (timerDestroy >= timerMaxDestroy || (gm != nullptr && gm->listAllPlayer.empty())) {
        exitFrame();
        return;
    }

    eng::SceneObject& self = object();
    if (glm::distance(self.position(), CurrentPos) < kArrival) {
        isShooter = true;
        if (!waypoints_.empty()) CurrentPos = nextWaypoint();
    } else {
        self.setPosition(moveTowards(self.position(), CurrentPos, flightStep(dt)));
    }
    // timerShooter also runs during the approach, so a plane that needs longer than timerMax to
    // arrive drops its first bomb in the frame of arrival.
    if (isShooter && timerShooter >= timerMax && gm != nullptr) {
        timerShooter = 0.0f;
        dropBomb();
    }
}

// The button comes back and the removal is set once, when the exit begins: a second
// plane called from then on keeps its own button state.
void PlaneFlight::exitFrame() {
    eng::SceneObject& self = object();
    if (!exiting_) {
        exiting_ = true;
        setSkillButtonInteractable(BtnSkillMayBay, true);
        runAfter(kExitSeconds, [this] { engine().destroy(objectRef()); });
    }
    // The step is fixed per frame and not scaled by time, while the removal is set in seconds: at
    // 60 frames per second the plane covers up to 18 units before it is gone.
    self.setPosition(moveTowards(self.position(), PosEnd, kExitStep));
    onExitFrame();
}

void PlaneFlight::dropBomb() {
    playSound(engine(), &SoundManager::GunShootAudioBtn);
    const eng::SceneObject* hand = posHand.get();
    if (hand == nullptr || !bulletMayBay) return;
    engine().spawn(bulletMayBay, hand->position(), hand->rotation())->setName("BulletMayBay");
}

glm::vec3 MayBayControl::firstWaypoint() { return nextWaypoint(); }

// First, second, third, first, ...: index names the waypoint taken next.
glm::vec3 MayBayControl::nextWaypoint() {
    const int count = static_cast<int>(listPos.size());
    if (index < 0 || index >= count) index = 0;
    const glm::vec3 p = listPos[static_cast<size_t>(index)];
    index = (index + 1) % count;
    return p;
}

void MayBayControl::onExitFrame() { playSound(engine(), &SoundManager::StopMayBayAudio); }

glm::vec3 FighterPlane::nextWaypoint() {
    // Refilled only when empty, so each waypoint comes up once per round. The last of one round
    // may also open the next; the plane is then already there and draws again on the following
    // update.
    if (listPos.empty()) listPos = waypoints();
    const int pick = engine().random().rangeInt(0, static_cast<int>(listPos.size()) - 1);
    const glm::vec3 p = listPos[static_cast<size_t>(pick)];
    listPos.erase(listPos.begin() + pick);
    return p;
}

}  // namespace game
