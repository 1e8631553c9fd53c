#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/battle_fixture.h"
#include "game/core/sound_manager.h"
#include "game/services/ads_manager.h"

// The real game scene on a level with the skill buttons (displayed level 3 and on).
class SkillsTest : public BattleTest {
protected:
    // A returning player past the robot tutorial, with the given free tokens.
    void withTokens(int level, int robot, int plane, int freeze, const std::string& board = "2,0,near,0") {
        returning(level, board);
        prefs().setInt("SkillRobot", robot);
        prefs().setInt("SkillMayBay", plane);
        prefs().setInt("SkillDongBang", freeze);
    }

    // Taps the element through the pointer at its centre, as a finger would.
    void tap(const std::string& name) {
        eng::ObjectRef o = engine->find(name);
        ASSERT_TRUE(o) << "no active " << name;
        const auto* rect = o->getComponent<eng::UiRect>();
        ASSERT_NE(rect, nullptr) << name << " is not on the canvas";
        tapScreen(rect->screenPivot());
    }
    void tapScreen(glm::vec2 at) {
        engine->pointer().feedDown(at);
        engine->pointer().feedUp(at);
        engine->runFrame();
    }

    eng::UiButton& button(const std::string& name) {
        eng::ObjectRef o = engine->find(name);
        auto* b = o ? o->getComponent<eng::UiButton>() : nullptr;
        if (b == nullptr) throw std::runtime_error("no button " + name);
        return *b;
    }

    // A hero that stands still and cannot be hurt: the skills' effects are then
    // the only thing that changes the enemies and the wallet.
    void inert(const eng::ObjectRef& unit) {
        sturdy(unit);
        pc(unit).setEnabled(false);
    }

    // The live objects of that name, in tree order.
    std::vector<eng::ObjectRef> named(const std::string& name) {
        std::vector<eng::ObjectRef> out;
        engine->forEachObject(
            [&](eng::SceneObject& o) {
                if (o.name() == name) out.push_back(o.ref());
            },
            false);
        return out;
    }

    // Counts every object of a name that appears from now on, frame by frame.
    struct Tally {
        std::set<eng::ObjectId> seen;
        size_t count() const { return seen.size(); }
    };
    void note(Tally& t, const std::string& name) {
        for (const eng::ObjectRef& r : named(name)) t.seen.insert(r.id());
    }

    bool gunSounding() {
        const game::SoundManager* sm = context.soundManager.get();
        return sm != nullptr && sm->GunShoot_Audio && sm->GunShoot_Audio->isPlaying();
    }
};
