/*
 * Drives the plane skill from the button press to the exit and checks its flight, its bombs and
 * its button. The flight tests start a fight with the enemy clear of the course, press the skill
 * and step the engine frame by frame, because heading changes, drops and bursts can only be seen
 * between frames. Objects are tallied by id, so those already gone still count. Two tests spawn
 * bombs straight from the plane's template instead, which keeps the flight out of their results.
 * Both plane behaviours appear: one circles the cells in a fixed order, the other draws the order
 * for each round.
 */
#include <algorithm>
#include <set>

#include "engine/physics/motion.h"
#include "game/battle/skills/plane_flight.h"
#include "game/battle/skills/skills_fixture.h"
#include "game/scenes/build_skills.h"

namespace {

using game::TYPE_PLAYER;

// Helpers for following a course: waypoints() rebuilds the points the plane should visit, flight()
// hands over its component, and waypointIndex() turns the component's current heading into a cell
// number that can be compared.
class PlaneTest : public SkillsTest {
protected:
    // The three cells' waypoints, in their order.
    std::vector<glm::vec3> waypoints() {
        // Only x and z come from the cell; the height is fixed at 3, and a heading must match it
        // to be recognised. A missing cell throws instead of being skipped, since a shorter list
        // would shift the indices.
        std::vector<glm::vec3> out;
        for (const char* name : game::PlaneFlight::kGroundNames) {
            const eng::ObjectRef cell = engine->find(name);
            if (!cell) throw std::runtime_error(std::string("no cell ") + name);
            out.push_back({cell->position().x, 3.0f, cell->position().z});
        }
        return out;
    }
    // Compares by distance because the coordinates are floats. A heading that is no waypoint gives
    // -1, which then shows up as a wrong entry in the recorded course.
    static int waypointIndex(const std::vector<glm::vec3>& points, glm::vec3 p) {
        for (size_t i = 0; i < points.size(); ++i) {
            if (glm::distance(points[i], p) < 1e-4f) return static_cast<int>(i);
        }
        return -1;
    }
    // A fight on level 3 against one sturdy archer on the far left of the enemy's
    // front row, clear of the plane's course, with an inert hero.
    eng::ObjectRef fightAwayFromTheCourse() {
        const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_FAR, 0, {-2.2f, 0.77f, 0.8f}, true);
        inert(gm().listAllPlayer.at(0));
        press("PressFight");
        return foe;
    }
    // Insists on exactly one live plane of that name. The reference is good only while that plane
    // exists, so a test that watches for long raises timerMaxDestroy first.
    game::PlaneFlight& flight(const std::string& name) {
        const std::vector<eng::ObjectRef> planes = named(name);
        if (planes.size() != 1) throw std::runtime_error("not one " + name);
        return *planes[0]->getComponent<game::PlaneFlight>();
    }
};

TEST_F(PlaneTest, TheSkillPlaneCirclesTheThreeCellsInOrderAndOnlyThenBombs) {
    // Levels are counted from zero here, so 2 is the displayed level 3. The 1 is a single free
    // plane token.
    withTokens(2, 0, 1, 0);
    fightAwayFromTheCourse();
    const std::vector<glm::vec3> points = waypoints();
    press("PressMayBaySkill");
    EXPECT_EQ(named("EffectXuatHienMayBay(Clone)").size(), 1u);
    game::PlaneFlight& plane = flight("ObjectMayBay(Clone)");
    plane.timerMaxDestroy = 30.0f;  // long enough to watch two rounds
    EXPECT_EQ(plane.object().parent(), gm().ParentListPlayer);
    const glm::vec3 start = gm().PosStartPlane->position();
    // 4.65 units a second is 0.0775 units in a frame of 1/60 s.
    EXPECT_LE(glm::distance(plane.object().position(), start), 4.65f / 60.0f + 1e-4f) << "one frame flown";

    std::vector<int> course;
    glm::vec3 heading = plane.CurrentPos;
    // The first heading is already set at launch, so it is recorded here; the loop adds only
    // changes.
    course.push_back(waypointIndex(points, heading));
    Tally bombs;
    bool bombedBeforeFirstArrival = false;
    const glm::quat turn = plane.object().rotation();
    // Seven headings are two full rounds and the return to the first cell. The time limit ends the
    // loop if the plane stops changing course, and the short list then fails the comparison.
    while (course.size() < 7 && engine->time().time() < 30.0) {
        const glm::vec3 before = plane.object().position();
        engine->runFrame();
        note(bombs, "BulletMayBay");
        if (!plane.isShooter && bombs.count() > 0) bombedBeforeFirstArrival = true;
        if (plane.CurrentPos != heading) {
            heading = plane.CurrentPos;
            course.push_back(waypointIndex(points, heading));
        } else {
            EXPECT_LE(glm::distance(before, plane.object().position()), 4.65f / 60.0f + 1e-4f);
        }
    }
    EXPECT_EQ(course, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_FALSE(bombedBeforeFirstArrival);
    // Without this, a plane that drops nothing would pass the check above.
    EXPECT_GT(bombs.count(), 0u);
    EXPECT_EQ(plane.object().rotation(), turn) << "the plane never turns";
    EXPECT_TRUE(named("EffectXuatHienMayBay(Clone)").empty());
}

TEST_F(PlaneTest, BombsFallEveryFewTenthsOverEmptyTilesAndBurstOnTheGroundPayingNothing) {
    struct Case {
        game::PlaneBehaviour behaviour;
        float interval;
    };
    // Each pass boots a new game, so the wallet and the foe's health start afresh for the second
    // behaviour.
    for (const Case c :
         {Case{game::PlaneBehaviour::MayBayControl, 0.19f}, Case{game::PlaneBehaviour::FighterPlane, 0.3f}}) {
        SCOPED_TRACE(c.interval);
        context.noAds = true;
        withTokens(2, 0, 0, 0);
        const eng::ObjectRef foe = fightAwayFromTheCourse();
        // The swap needs the booted scene's manager and must come before the press, which clones
        // the template.
        gm().ObjectMayBay = game::buildPlaneTemplate(*engine, c.behaviour, "TestPlane");
        press("PressMayBaySkill");
        Tally bombs, blasts;
        std::vector<double> drops;
        std::vector<eng::ObjectRef> falling;
        const double end = engine->time().time() + 5.0;
        while (engine->time().time() < end) {
            engine->runFrame();
            const size_t before = bombs.count();
            note(bombs, "BulletMayBay");
            note(blasts, "EffectExplosion(Clone)");
            if (bombs.count() > before) {
                drops.push_back(engine->time().time());
                for (const eng::ObjectRef& b : named("BulletMayBay")) {
                    if (std::find(falling.begin(), falling.end(), b) == falling.end()) falling.push_back(b);
                }
            }
        }
        ASSERT_GE(drops.size(), 3u);
        for (size_t i = 1; i < drops.size(); ++i) {
            const double gap = drops[i] - drops[i - 1];
            // Drops are seen on whole frames, so a gap may overshoot by up to one frame. For 0.19
            // s, which is 11.4 frames, the drops come 12 frames or 0.2 s apart, within the limit
            // of about 0.2067.
            EXPECT_GE(gap, c.interval - 1e-6);
            EXPECT_LE(gap, c.interval + 1.0 / 60.0 + 1e-6);
        }
        // The totals agree only if the last bomb has burst too, so the flight must end early
        // enough within the 5 s.
        EXPECT_EQ(blasts.count(), bombs.count()) << "one burst per bomb, on the ground";
        EXPECT_TRUE(named("BulletMayBay").empty()) << "every bomb is gone 1.4 s after its drop";
        EXPECT_EQ(gm().coinGame, 1000);
        EXPECT_FLOAT_EQ(pc(foe).currentHp, pc(foe).MaxHP);
        EXPECT_TRUE(named("TestPlane(Clone)").empty());
    }
}

// Each hit leaves four fifths of the health: 50 becomes 40, then 32. The second bomb is released
// only after the first is gone.
TEST_F(PlaneTest, TwoBombsLeaveAFiftyPointEnemyWith32AndEachPays) {
    withTokens(2, 0, 0, 0);
    eng::ObjectRef foe;
    bootArranged([&] {
        clearEnemies();
        foe = enemy(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 1.9f});
        pc(foe).MaxHP = pc(foe).currentHp = 50.0f;
    });
    inert(gm().listAllPlayer.at(0));
    const eng::ObjectRef bombTemplate = gm().ObjectMayBay->getComponent<game::MayBayControl>()->bulletMayBay;
    const float gift = pc(foe).listCoinGift_PlayerByLevel.at(0);
    for (int i = 0; i < 2; ++i) {
        // Released 2.65 up, where the plane's bombs leave it.
        const eng::ObjectRef bomb = engine->spawn(bombTemplate, {0.0f, 2.65f, 1.9f}, glm::quat(1, 0, 0, 0));
        while (bomb) engine->runFrame();
    }
    EXPECT_NEAR(pc(foe).currentHp, 32.0f, 1e-4f);
    // The gift is cut to a whole number before it is multiplied, as each hit pays separately: a
    // gift of 2.5 would pay 2 twice, so 4 and not 5.
    const auto paid = static_cast<int64_t>(gift) * 2;
    EXPECT_EQ(gm().coinGame, 1000 + paid);
    EXPECT_EQ(context.constance.COIN_GET_IN_LEVEL, paid);
    EXPECT_EQ(prefs().getString("mCoin"), std::to_string(1000 + paid));
    EXPECT_EQ(named("EffectExplosion(Clone)").size(), 2u) << "each struck bomb bursts, none reached the ground";
}

TEST_F(PlaneTest, BombsInTheAirVanishOnceTheBattleIsWon) {
    withTokens(2, 0, 0, 0);
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_FAR, 0, {-2.2f, 0.77f, 0.8f});
    inert(gm().listAllPlayer.at(0));
    const eng::ObjectRef bombTemplate = gm().ObjectMayBay->getComponent<game::MayBayControl>()->bulletMayBay;
    const eng::ObjectRef bomb = engine->spawn(bombTemplate, {2.0f, 2.65f, 2.0f}, glm::quat(1, 0, 0, 0));
    // Shows that the bomb exists and is falling before the win, so its later absence cannot come
    // from a failed spawn.
    engine->runFrames(3);
    ASSERT_TRUE(bomb);
    EXPECT_LT(bomb->getComponent<eng::Motion>()->velocity.y, 0.0f);
    // With no health left, the only enemy falls once the fight runs, which wins the battle. The
    // bomb is on the other side of the board.
    pc(foe).currentHp = 0.0f;
    press("PressFight");
    engine->runFrames(3);
    EXPECT_TRUE(gm().isWinGame);
    EXPECT_FALSE(bomb);
}

TEST_F(PlaneTest, ThePlaneButtonIsOffDuringTheFlightAndBackAsSoonAsTheExitBegins) {
    context.noAds = true;
    // No plane token is saved, so both presses in this test rely on noAds.
    withTokens(2, 0, 0, 0);
    fightAwayFromTheCourse();
    press("PressMayBaySkill");
    eng::SceneObject& pressButton = *engine->find("PressMayBaySkill").get();
    EXPECT_FALSE(engine->ui().click(pressButton));
    // The plane is still on its course at 2.9 s. The loop below then stops on the first frame with
    // the button back, which is when the exit begins.
    engine->runFor(2.9);
    EXPECT_FALSE(button("PressMayBaySkill").interactable);
    const glm::vec3 end{0.0f, 2.0f, engine->find("PosEndPlane")->position().z};
    while (!button("PressMayBaySkill").interactable) engine->runFrame();
    const eng::ObjectRef first = named("ObjectMayBay(Clone)").at(0);
    const glm::vec3 a = first->position();
    engine->runFrame();
    EXPECT_NEAR(glm::distance(a, first->position()), 0.3f, 1e-4f) << "0.3 units a frame toward the exit";
    EXPECT_LT(glm::distance(first->position(), end), glm::distance(a, end));

    press("PressMayBaySkill");  // a second plane while the first is on its way out
    EXPECT_EQ(named("ObjectMayBay(Clone)").size(), 2u);
    engine->runFor(0.5);
    EXPECT_FALSE(button("PressMayBaySkill").interactable) << "the leaving plane does not unlock the new one's button";
    engine->runFor(0.6);
    EXPECT_FALSE(first) << "removed a second after its exit began";
    EXPECT_EQ(named("ObjectMayBay(Clone)").size(), 1u);
}

TEST_F(PlaneTest, TheFighterPlaneDrawsEachCellOnceARoundAtATenthOfAUnitAFrame) {
    context.noAds = true;
    withTokens(2, 0, 0, 0);
    fightAwayFromTheCourse();
    gm().ObjectMayBay = game::buildPlaneTemplate(*engine, game::PlaneBehaviour::FighterPlane, "Fighter");
    const std::vector<glm::vec3> points = waypoints();
    press("PressMayBaySkill");
    game::PlaneFlight& plane = flight("Fighter(Clone)");
    plane.timerMaxDestroy = 60.0f;
    // Every draw takes one waypoint off the list (a used-up list is refilled first),
    // so the list's size changes on each draw, even when it draws the cell just reached.
    std::vector<int> course{waypointIndex(points, plane.CurrentPos)};
    // The size runs 2, 1, 0 and, after a refill and a draw, 2 again, so successive draws always
    // leave different sizes.
    size_t left = plane.listPos.size();
    while (course.size() < 12 && engine->time().time() < 60.0) {
        const glm::vec3 before = plane.object().position();
        const float gap = glm::distance(before, plane.CurrentPos);
        engine->runFrame();
        if (plane.listPos.size() != left) {
            left = plane.listPos.size();
            course.push_back(waypointIndex(points, plane.CurrentPos));
        } else {
            // The last step is cut to what remains: with 0.04 to go, the plane moves 0.04 and not
            // 0.1.
            EXPECT_NEAR(glm::distance(before, plane.object().position()), std::min(gap, 0.1f), 1e-4f);
        }
    }
    // Stops the test here, because the slices below would run past the end of a shorter course.
    ASSERT_EQ(course.size(), 12u);
    std::set<std::vector<int>> rounds;
    for (size_t r = 0; r < 4; ++r) {
        std::vector<int> round(course.begin() + static_cast<long>(r * 3),
                               course.begin() + static_cast<long>(r * 3 + 3));
        // Stored before sorting, since every complete round sorts to {0, 1, 2} and the set could
        // no longer tell the orders apart.
        rounds.insert(round);
        std::sort(round.begin(), round.end());
        EXPECT_EQ(round, (std::vector<int>{0, 1, 2})) << "round " << r;
    }
    EXPECT_GT(rounds.size(), 1u) << "the order is drawn, not fixed";
}

}  // namespace
