#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/physics/box_collider.h"
#include "game/battle/battle_fixture.h"
#include "game/core/number_format.h"
#include "game/core/sound_manager.h"

namespace {

using game::TYPE_PLAYER;

constexpr double kFrame = 1.0 / 60.0;

double attackClipLength(eng::Engine& engine) {
    const auto controller = engine.animation().library().get("Hero");
    return controller->clips.at(static_cast<size_t>(controller->clipIndex("Attack"))).length;
}

TEST_F(BattleTest, TheClosestLivingFoeIsTheTargetAndTiesGoToTheEarlierOne) {
    returning(0);
    eng::ObjectRef left, right, near, far;
    bootArranged([&] {
        clearEnemies();
        left = enemy(TYPE_PLAYER::ATK_FAR, 0, {-2.0f, 0.77f, 0.0f}, "Enemy0");
        right = enemy(TYPE_PLAYER::ATK_FAR, 0, {2.0f, 0.77f, 0.0f}, "Enemy1");
        near = enemy(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 1.5f}, "Enemy2");
        far = enemy(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 4.0f}, "Enemy3");
    });
    const eng::ObjectRef hero = heroAt(0, {0.0f, 0.77f, 0.0f});
    const eng::ObjectRef none;
    // An object that is no unit, nearer than every unit.
    const eng::ObjectRef rock = engine->createObject("Rock");
    rock->setPosition({0.0f, 0.77f, 0.5f});
    const struct {
        const char* what;
        std::vector<eng::ObjectRef> list;
        std::vector<eng::ObjectRef> dead;
        eng::ObjectRef expected;
    } cases[] = {
        {"a tie goes to the earlier", {left, right}, {}, left},
        {"in either order", {right, left}, {}, right},
        {"the dead are skipped", {left, right}, {left}, right},
        {"a nearer dead one sets no bar", {near, far, left}, {near}, left},
        {"a dead one between ties", {left, near, right}, {near}, left},
        {"an object that is no unit is skipped", {far, rock, near}, {}, near},
        {"removed entries are skipped", {none, right, left}, {}, right},
        {"strictly nearer wins", {far, left, near}, {}, near},
        {"nobody alive", {left, right}, {left, right}, none},
        {"an empty list", {}, {}, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const eng::ObjectRef& u : {left, right, near, far}) pc(u).isDie = false;
        for (const eng::ObjectRef& u : c.dead) pc(u).isDie = true;
        EXPECT_EQ(pc(hero).GetClosestEnemy(c.list), c.expected);
    }

    // In the fight the same choice is made from the enemy list, in its order.
    for (const eng::ObjectRef& u : {left, right, near, far}) pc(u).isDie = false;
    pc(near).isDie = true;
    pc(far).isDie = true;
    press("PressFight");
    EXPECT_EQ(pc(hero).nearPlayer, left);
}

struct ReachCase {
    const char* what;
    bool bossAttacks;   // a boss walks to a hero archer, else a hero warrior to a foe
    bool bossIsTarget;  // the warrior's foe is a boss, else an archer
    float distance;
    bool walks;
};

class MeleeReach : public BattleTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(MeleeReach, WalksUntilWithinTheStopDistanceThenSwings) {
    const ReachCase& c = GetParam();
    returning(7, c.bossAttacks ? "2,0,far,0" : "2,0,near,0");
    eng::ObjectRef foe;
    const glm::vec3 foeAt{0.0f, 0.77f, c.distance};
    bootArranged([&] {
        clearEnemies();
        foe = c.bossAttacks || c.bossIsTarget ? boss(0, 2, foeAt) : enemy(TYPE_PLAYER::ATK_FAR, 0, foeAt);
    });
    const eng::ObjectRef hero = heroAt(0, {0.0f, 0.77f, 0.0f});
    const eng::ObjectRef walker = c.bossAttacks ? foe : hero;
    const glm::vec3 before = walker->position();
    press("PressFight");
    EXPECT_EQ(animator(walker).getBool("isRun"), c.walks);
    EXPECT_EQ(animator(walker).getBool("isAttack"), !c.walks);
    EXPECT_EQ(walker->position() != before, c.walks);
    if (c.walks) {
        // 60 % of the gap per second, on the ground.
        const float step = glm::distance(walker->position(), before);
        EXPECT_NEAR(step, c.distance * 0.6f * static_cast<float>(kFrame), 1e-5f);
        EXPECT_EQ(walker->position().y, before.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, MeleeReach,
                         testing::Values(ReachCase{"past 0.9 keeps walking", false, false, 0.95f, true},
                                         ReachCase{"0.9 exactly swings", false, false, 0.9f, false},
                                         ReachCase{"against a boss 1.2 swings", false, true, 1.2f, false},
                                         ReachCase{"against a boss 1.25 walks", false, true, 1.25f, true},
                                         ReachCase{"a boss swings from 1.2", true, false, 1.2f, false},
                                         ReachCase{"a boss walks from 1.25", true, false, 1.25f, true}));

// A hero walking hears the run sound; once in reach the run stops and the swing is
// heard, both only while the sound switch is on.
class MeleeSounds : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(MeleeSounds, RunWhileWalkingThenStopAndSwingInReach) {
    const bool soundOn = GetParam() == 1;
    returning(7);
    prefs().setInt("isOnSound", GetParam());
    eng::ObjectRef foe;
    bootArranged([&] {
        clearEnemies();
        foe = enemy(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 3.0f});
    });
    const eng::ObjectRef hero = heroAt(0, {0.0f, 0.77f, 0.0f});
    const game::SoundManager& sounds = *context.soundManager.get();
    press("PressFight");
    EXPECT_EQ(sounds.Runner_Audio->isPlaying(), soundOn);
    EXPECT_FALSE(sounds.NearAttack_Audio->isPlaying());
    foe->setPosition({0.0f, 0.77f, hero->position().z + 0.5f});
    engine->runFrame();
    EXPECT_FALSE(sounds.Runner_Audio->isPlaying());
    EXPECT_EQ(sounds.NearAttack_Audio->isPlaying(), soundOn);
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, MeleeSounds, testing::Values(1, 0));

struct PulseCase {
    const char* board;
    const char* flag;
};

class ShootingPulse : public BattleTest, public testing::WithParamInterface<PulseCase> {};

TEST_P(ShootingPulse, IsOnAtOnceThenOnceEveryOneAndAHalfSeconds) {
    returning(0, GetParam().board);
    bootAgainstOne(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 2.0f}, true);
    const eng::ObjectRef shooter = gm().listAllPlayer.at(0);
    sturdy(shooter);
    press("PressFight");
    std::vector<int> pulses;
    for (int frame = 0; frame < 290; ++frame) {
        if (frame > 0) engine->runFrame();
        if (animator(shooter).getBool(GetParam().flag)) pulses.push_back(frame);
    }
    ASSERT_EQ(pulses.size(), 4u);
    EXPECT_EQ(pulses[0], 0);  // the frame the target is first found
    for (size_t i = 1; i < pulses.size(); ++i) {
        const double gap = (pulses[i] - pulses[i - 1]) * kFrame;
        EXPECT_GE(gap, 1.5 - 1e-6);
        EXPECT_LE(gap, 1.5 + kFrame + 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShootingPulse,
                         testing::Values(PulseCase{"2,0,far,0", "isArcher"}, PulseCase{"2,0,phep,0", "isPhepATK"}));

struct FinishCase {
    int level;
    bool finishes;
};

class BossDeath : public BattleTest, public testing::WithParamInterface<FinishCase> {};

TEST_P(BossDeath, OnABossLevelTheBossHoldsAQuarterOfItsHealthForFiveSeconds) {
    const FinishCase& c = GetParam();
    returning(c.level, "2,0,far,0");
    eng::ObjectRef b;
    bootArranged([&] {
        clearEnemies();
        b = boss(0, 3, {0.0f, 0.82f, 2.62f});
    });
    const eng::ObjectRef archer = gm().listAllPlayer.at(0);
    sturdy(archer);
    press("PressFight");
    pc(b).currentHp = -20.0f;
    engine->runFrame();
    if (!c.finishes) {
        EXPECT_TRUE(pc(b).isDie);
        EXPECT_TRUE(gm().listAllEnemy.empty());
        return;
    }
    EXPECT_TRUE(pc(b).isFinish);
    EXPECT_EQ(pc(b).currentHp, pc(b).MaxHP * 0.25f);
    // It keeps coming and swinging, deals nothing and takes nothing from the archer.
    engine->runFor(4.8);
    EXPECT_FALSE(pc(b).isDie);
    EXPECT_TRUE(animator(b).getBool("isAttack"));
    EXPECT_EQ(pc(archer).currentHp, pc(archer).MaxHP);
    EXPECT_EQ(pc(b).currentHp, pc(b).MaxHP * 0.25f);
    engine->runFor(0.3);
    EXPECT_TRUE(pc(b).isDie);
    EXPECT_EQ(pc(b).currentHp, 0.0f);
    EXPECT_TRUE(gm().listAllEnemy.empty());
    engine->runFrame();
    EXPECT_TRUE(gm().isWinGame);
}

INSTANTIATE_TEST_SUITE_P(Levels, BossDeath, testing::Values(FinishCase{9, true}, FinishCase{7, false}));

struct BlowCase {
    const char* what;
    bool heroAttacks;
    int blowsPerSwing;
};

class MeleeBlows : public BattleTest, public testing::WithParamInterface<BlowCase> {};

// Each swing of the attack clip leaves the victim's body and enters it again, so
// every pass lands the same number of blows: a hero's weapon and its right hand, an
// enemy's weapon alone. A hero's blows pay the foe's gift with its own label hidden;
// an enemy's show its label and pay nothing.
TEST_P(MeleeBlows, EachSwingLandsItsBlowsOnce) {
    const BlowCase& c = GetParam();
    returning(0, c.heroAttacks ? "2,0,near,0" : "2,0,far,0");
    const eng::ObjectRef foe = bootAgainstOne(c.heroAttacks ? TYPE_PLAYER::ATK_FAR : TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 0.9f});
    const eng::ObjectRef hero = heroAt(0, {0.0f, 0.77f, 0.0f});
    sturdy(hero);
    sturdy(foe);
    if (!c.heroAttacks) pc(hero).MuiTen.reset();  // the archer holds its fire: its shots would pay
    const eng::ObjectRef attacker = c.heroAttacks ? hero : foe;
    const eng::ObjectRef victim = c.heroAttacks ? foe : hero;
    const float blow = pc(attacker).listDamageNear_PlayerByLevel[0];
    const float gift = pc(victim).listCoinGift_PlayerByLevel[0];
    const int64_t coins = gm().coinGame;

    press("PressFight");
    const int passes = 4;
    const double end = engine->time().time() + passes * attackClipLength(*engine) - kFrame;
    int blows = 0;
    bool labelSeen = false;
    float hp = pc(victim).currentHp;
    while (engine->time().time() < end) {
        engine->runFrame();
        if (pc(victim).currentHp < hp) {
            EXPECT_FLOAT_EQ(hp - pc(victim).currentHp, blow);
            ++blows;
            hp = pc(victim).currentHp;
            labelSeen = labelSeen || shown(pc(attacker).GiftCoin_Txt->objectRef());
        }
    }
    EXPECT_EQ(blows, passes * c.blowsPerSwing);
    if (c.heroAttacks) {
        EXPECT_FALSE(labelSeen);
        EXPECT_EQ(gm().coinGame, coins + blows * static_cast<int64_t>(gift));
        EXPECT_EQ(text("Coin_Txt"), game::GameManager::FormatNumber(gm().coinGame));
    } else {
        EXPECT_TRUE(labelSeen);
        EXPECT_EQ(label(pc(attacker).GiftCoin_Txt), game::formatGeneral(gift) + "$");
        EXPECT_EQ(gm().coinGame, coins);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, MeleeBlows, testing::Values(BlowCase{"hero", true, 2}, BlowCase{"enemy", false, 1}));

// Swinging units keep facing their target: when the first foe falls and the next one
// already stands in reach at the side, the warrior turns to it instead of swinging at
// the air.
TEST_F(BattleTest, AWarriorTurnsToTheNextFoeAlreadyInReach) {
    returning(0, "2,0,near,0");
    eng::ObjectRef ahead, side;
    bootArranged([&] {
        clearEnemies();
        ahead = enemy(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 0.9f}, "Enemy0");
        side = enemy(TYPE_PLAYER::ATK_FAR, 0, {0.9f, 0.77f, 0.0f}, "Enemy1");  // a tie: the first is taken first
    });
    const eng::ObjectRef hero = heroAt(0, {0.0f, 0.77f, 0.0f});
    hero->setRotation(glm::quat(1, 0, 0, 0));
    sturdy(hero);
    sturdy(side);
    pc(ahead).currentHp = 1.0f;  // falls to the first blow
    press("PressFight");
    runUntilDead(ahead, 60);
    ASSERT_TRUE(pc(ahead).isDie);
    const float full = pc(side).currentHp;
    engine->runFor(2.0);
    EXPECT_EQ(pc(hero).nearPlayer, side);
    EXPECT_TRUE(animator(hero).getBool("isAttack"));
    EXPECT_NEAR(hero->forward().x, 1.0f, 1e-4f);
    EXPECT_LT(pc(side).currentHp, full);
}

TEST_F(BattleTest, AnEnemysBlowShowsItsCoinLabelForOneSecond) {
    returning(0, "2,0,far,0");
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 0.9f});
    const eng::ObjectRef hero = heroAt(0, {0.0f, 0.77f, 0.0f});
    sturdy(hero);
    press("PressFight");
    const float full = pc(hero).currentHp;
    for (int i = 0; i < 120 && pc(hero).currentHp == full; ++i) engine->runFrame();
    ASSERT_LT(pc(hero).currentHp, full);
    const eng::ObjectRef tag = pc(foe).GiftCoin_Txt->objectRef();
    EXPECT_TRUE(shown(tag));
    EXPECT_EQ(tag->rotation(), glm::quat(1, 0, 0, 0));
    engine->runFor(0.95);
    EXPECT_TRUE(shown(tag));
    engine->runFor(0.1);
    EXPECT_FALSE(shown(tag));
}

TEST_F(BattleTest, TheDeadLeaveTheirListAndTheirBodiesGoTwoSecondsLater) {
    returning(0, "2,0,near,0_1,0,near,0");
    eng::ObjectRef foe, box;
    bootArranged([&] {
        clearEnemies();
        foe = enemy(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 3.0f});
        box = coinBox(0, {2.2f, 1.24f, 3.0f});
    });
    sturdy(foe);
    const eng::ObjectRef first = gm().listAllPlayer.at(0);
    const eng::ObjectRef second = gm().listAllPlayer.at(1);
    press("PressFight");
    pc(first).currentHp = 0.0f;
    pc(box).currentHp = 0.0f;
    engine->runFrame();

    EXPECT_TRUE(pc(first).isDie);
    EXPECT_EQ(gm().listAllPlayer, std::vector<eng::ObjectRef>{second});
    EXPECT_FALSE(box);  // a coin box goes with the frame it dies in
    EXPECT_EQ(gm().listAllEnemy, std::vector<eng::ObjectRef>{foe});
    EXPECT_FALSE(shown(pc(first).HP_Player));
    engine->runFrame();
    EXPECT_EQ(pc(foe).nearPlayer, second);  // the fallen are no target
    EXPECT_EQ(animator(first).currentState(), "Die");

    ASSERT_NE(first->getComponent<eng::BoxCollider>(), nullptr);
    engine->runFor(1.9);
    EXPECT_NE(first->getComponent<eng::BoxCollider>(), nullptr);
    engine->runFor(0.2);
    EXPECT_EQ(first->getComponent<eng::BoxCollider>(), nullptr);
    EXPECT_TRUE(first);  // the body stays in its death pose
}

TEST_F(BattleTest, AHeroBarShowsTheHealthLeft) {
    returning(0, "2,0,far,0");
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 3.0f});
    const eng::ObjectRef hero = gm().listAllPlayer.at(0);
    press("PressFight");
    pc(hero).currentHp = pc(hero).MaxHP * 0.4f;
    pc(foe).currentHp = pc(foe).MaxHP * 0.75f;
    engine->runFrame();
    auto fill = [](const eng::ObjectRef& bar) { return bar->child(0)->getComponent<eng::WorldSprite>()->fillAmount; };
    EXPECT_FLOAT_EQ(fill(pc(hero).HP_Player), 0.4f);
    EXPECT_FLOAT_EQ(fill(pc(foe).HP_Enemy), 0.75f);
}

}  // namespace

struct LoneShooterCase {
    const char* what;
    const char* board;
    bool heroShoots;     // else a top-level enemy archer shoots and a melee hero falls
    bool blastsTheDead;  // an archer's blast still strikes a dead unit it touches
};

class DeadBodyInTheLine : public BattleTest, public testing::WithParamInterface<LoneShooterCase> {};

// A walker falls in reach of a lone top-level shooter, its attack volumes at the
// shooter's muzzle, while the shooter's other foe stands further off. For 2 s the
// body can still be struck; once its box collider is gone no volume of it is left
// to stop a shot, so the shots reach the other foe and the fight ends.
TEST_P(DeadBodyInTheLine, StopsTakingShotsOnceItsColliderGoes) {
    const LoneShooterCase& c = GetParam();
    returning(0, c.board);
    eng::ObjectRef shooter, walker, other;
    bootArranged([&] {
        clearEnemies();
        if (c.heroShoots) {
            walker = enemy(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, -3.7f}, "Enemy0");
            other = enemy(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 0.8f}, "Enemy1");
        } else {
            shooter = enemy(TYPE_PLAYER::ATK_FAR, 9, {0.0f, 0.77f, -2.8f}, "Enemy0");
        }
    });
    if (c.heroShoots) {
        shooter = gm().listAllPlayer.at(0);
    } else {
        walker = hero(TYPE_PLAYER::ATK_NEAR);  // on its cell, 0.9 from the shooter
        other = hero(TYPE_PLAYER::ATK_FAR);
    }
    sturdy(shooter);
    pc(walker).currentHp = 1.0f;  // falls to the first shot
    press("PressFight");
    runUntilDead(walker, 600);
    ASSERT_TRUE(pc(walker).isDie);
    const float hpAtDeath = pc(walker).currentHp;

    engine->runFor(2.0 + 2 * kFrame);
    ASSERT_EQ(walker->getComponent<eng::BoxCollider>(), nullptr);
    const float bodyHp = pc(walker).currentHp;
    if (c.blastsTheDead) {
        EXPECT_LT(bodyHp, hpAtDeath);  // struck while freshly dead
    }
    fightUntilResult(30.0);
    EXPECT_EQ(gm().isWinGame, c.heroShoots);
    EXPECT_EQ(gm().isLoseGame, !c.heroShoots);
    EXPECT_TRUE(pc(other).isDie);
    EXPECT_EQ(pc(walker).currentHp, bodyHp);  // no shot stopped on the body
    const int64_t coins = gm().coinGame;
    engine->runFor(3.0);
    EXPECT_EQ(gm().coinGame, coins);
}

INSTANTIATE_TEST_SUITE_P(Shooters, DeadBodyInTheLine,
                         testing::Values(LoneShooterCase{"hero archer", "2,0,far,9", true, true},
                                         LoneShooterCase{"hero mage", "2,0,phep,9", true, false},
                                         LoneShooterCase{"enemy archer past a hero's hand", "2,1,near,0_2,0,far,0",
                                                         false, true}));
