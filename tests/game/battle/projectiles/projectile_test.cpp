/*
 * Fires blasts, magic bolts and arrows at enemies, heroes, coin boxes and a boss, and checks
 * health, coins and whether the shot removes itself. Blasts and bolts come from the units' own
 * shooting, either by a direct call or in a running fight, while arrows are built by hand from a
 * collider, a body and the control component. Line-ups are arranged during the boot; where a hit
 * is measured, health and coins are read beforehand and the expected values are differences from
 * those readings.
 */
#include "game/battle/projectiles/projectile.h"

#include "engine/physics/body.h"
#include "engine/physics/sphere_collider.h"
#include "game/battle/battle_fixture.h"
#include "game/core/number_format.h"

namespace {

using game::TYPE_PLAYER;

struct BlastCase {
    const char* what;
    bool enemyShoots;
    int shooterLevel;
};

class PalmBlast : public BattleTest, public testing::WithParamInterface<BlastCase> {};

// An archer's blast leaves through a friend standing right at its muzzle and strikes
// the first unit of the other side: the victim's far-damage entry at the shooter's
// level; a struck enemy pays its own gift, a struck hero nothing.
TEST_P(PalmBlast, PassesThroughFriendsAndStrikesTheFirstFoe) {
    const BlastCase& c = GetParam();
    const std::string level = std::to_string(c.shooterLevel);
    // Board entries read column, row, kind, level and are joined by underscores. The hero archer's
    // level comes from the case; an enemy archer gets its level in the arrangement below.
    returning(0, c.enemyShoots ? "2,0,near,0_1,0,near,0" : "2,0,far," + level + "_1,0,near,0");
    eng::ObjectRef shooter, friendUnit, victim;
    bootArranged([&] {
        clearEnemies();
        if (c.enemyShoots) {
            shooter = enemy(TYPE_PLAYER::ATK_FAR, c.shooterLevel, {0.0f, 0.77f, 3.0f}, "Enemy0");
            friendUnit = enemy(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 2.4f}, "Enemy1");
        } else {
            victim = enemy(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 3.0f}, "Enemy0");
        }
    });
    if (c.enemyShoots) {
        victim = heroAt(0, {0.0f, 0.77f, -1.0f});
        heroAt(1, {3.0f, 0.77f, -4.0f});
    } else {
        shooter = hero(TYPE_PLAYER::ATK_FAR);
        shooter->setPosition({0.0f, 0.77f, -1.0f});
        // The identity rotation faces +z, towards the victim at z 3. The friend stands at -0.4,
        // 0.6 units ahead of the shooter, the same gap as between 3.0 and 2.4 on the enemy side.
        shooter->setRotation(glm::quat(1, 0, 0, 0));
        friendUnit = hero(TYPE_PLAYER::ATK_NEAR);
        friendUnit->setPosition({0.0f, 0.77f, -0.4f});
    }
    const float victimHp = pc(victim).currentHp;
    const float friendHp = pc(friendUnit).currentHp;
    const int64_t coins = gm().coinGame;

    pc(shooter).nearPlayer = victim;  // no fight: only the blast moves
    pc(shooter).ArcherShooter();
    ASSERT_EQ(countNamed("Chuong(Clone)"), 1u);
    runWhileNamed("Chuong(Clone)", 3.0);
    EXPECT_EQ(countNamed("Chuong(Clone)"), 0u);

    EXPECT_EQ(pc(friendUnit).currentHp, friendHp);
    EXPECT_FALSE(shown(pc(friendUnit).hitChuongEffect));
    // The damage is looked up in the victim's own table at the shooter's level: entry 2 for the
    // enemy archer, entry 3 for the hero.
    const float damage = pc(victim).listDamageFar_PlayerByLevel.at(static_cast<size_t>(c.shooterLevel));
    EXPECT_FLOAT_EQ(pc(victim).currentHp, victimHp - damage);
    EXPECT_TRUE(shown(pc(victim).hitChuongEffect));
    // The gift entry is the victim's own level, 0, not the shooter's.
    const auto gift = static_cast<int64_t>(pc(victim).listCoinGift_PlayerByLevel[0]);
    EXPECT_EQ(gm().coinGame, c.enemyShoots ? coins : coins + gift);
    EXPECT_EQ(context.constance.COIN_GET_IN_LEVEL, c.enemyShoots ? 0 : gift);
    EXPECT_EQ(shown(pc(victim).GiftCoin_Txt->objectRef()), !c.enemyShoots);
}

INSTANTIATE_TEST_SUITE_P(Sides, PalmBlast,
                         testing::Values(BlastCase{"enemy archer", true, 2}, BlastCase{"hero archer", false, 3}));

// Projectile hits pay the coin box's entry at its own level, whoever shoots; a melee
// blow pays the box's entry at the attacker's level.
struct BoxCase {
    const char* board;
    int boxLevel;
    int paidEntry;
};

class CoinBoxHit : public BattleTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(CoinBoxHit, PaysTheBoxsOwnTableEntry) {
    const BoxCase& c = GetParam();
    returning(0, c.board);
    eng::ObjectRef box;
    bootArranged([&] {
        clearEnemies();
        box = coinBox(c.boxLevel, {0.0f, 1.24f, 1.2f});
    });
    sturdy(box);
    heroAt(0, {0.0f, 0.77f, -2.0f});
    const std::vector<float> gifts = pc(box).listCoinGift_PlayerByLevel;
    ASSERT_GT(gifts.size(), 5u);
    ASSERT_NE(gifts[2], gifts[5]);  // the entries the cases tell apart
    const int64_t coins = gm().coinGame;
    press("PressFight");
    const float full = pc(box).currentHp;
    // The loop ends on the first frame that lowers the box's health, before a later hit can add
    // another gift; the 6 s limit of game time keeps a missed shot from running for ever.
    const double end = engine->time().time() + 6.0;
    while (pc(box).currentHp == full && engine->time().time() < end) engine->runFrame();
    ASSERT_LT(pc(box).currentHp, full);
    EXPECT_EQ(gm().coinGame, coins + static_cast<int64_t>(gifts.at(static_cast<size_t>(c.paidEntry))));
    EXPECT_EQ(prefs().getString("mCoin"), std::to_string(gm().coinGame));
}

// The cases put a level 5 hero against a level 2 box, so the entry paid shows whose level was
// used: 2 for the two projectile kinds, 5 for the melee blow.
INSTANTIATE_TEST_SUITE_P(Shooters, CoinBoxHit,
                         testing::Values(BoxCase{"2,0,far,5", 2, 2}, BoxCase{"2,0,phep,5", 2, 2},
                                         BoxCase{"2,0,near,5", 2, 5}));

TEST_F(BattleTest, AMagicBoltHoversInsideAFinishingBossUntilItDies) {
    returning(9, "2,0,phep,2");
    eng::ObjectRef b;
    bootArranged([&] {
        clearEnemies();
        b = boss(0, 3, {0.0f, 0.82f, 2.62f});
    });
    const eng::ObjectRef mage = gm().listAllPlayer.at(0);
    const int64_t coins = gm().coinGame;
    press("PressFight");
    gm().IsDongBangAllEnemy = true;  // frozen where it stands, its finishing timer runs on
    gm().timerDongBang = 0.0f;
    // Zero health puts the boss into its finishing state instead of killing it at once, and its
    // health then reads a quarter of the maximum, 250 for a maximum of 1000. The freeze is set
    // first so that the boss stays in place.
    pc(b).currentHp = 0.0f;
    engine->runFrame();
    ASSERT_TRUE(pc(b).isFinish);
    const float quarter = pc(b).MaxHP * 0.25f;

    engine->runFor(2.0);
    EXPECT_GE(countNamed("MagicBolt(Clone)"), 1u);
    EXPECT_EQ(pc(b).currentHp, quarter);
    EXPECT_TRUE(shown(pc(b).hitMagicEffect));
    // 4.5 s in, the boss is still finishing; the 0.6 s that follow take it past 5 s, by when it
    // must have died.
    engine->runFor(2.5);
    EXPECT_GE(countNamed("MagicBolt(Clone)"), 2u);  // none struck, more arrive
    EXPECT_EQ(pc(b).currentHp, quarter);
    EXPECT_EQ(gm().coinGame, coins);

    engine->runFor(0.6);
    ASSERT_TRUE(pc(b).isDie);
    EXPECT_FALSE(pc(mage).nearPlayer);
    engine->runFor(1.5);
    EXPECT_EQ(countNamed("MagicBolt(Clone)"), 0u);
    EXPECT_EQ(pc(b).currentHp, 0.0f);
}

TEST_F(BattleTest, ShotsAtACoinBoxRemovedInFlightRemoveThemselves) {
    returning(0, "2,0,far,0_1,0,phep,0");
    eng::ObjectRef box, other;
    bootArranged([&] {
        clearEnemies();
        box = coinBox(0, {0.0f, 1.24f, 3.0f}, "BoxFarm0");
        other = coinBox(0, {2.2f, 1.24f, 3.0f}, "BoxFarm1");
    });
    pc(hero(TYPE_PLAYER::ATK_FAR)).nearPlayer = box;
    pc(hero(TYPE_PLAYER::ATK_FAR)).ArcherShooter();
    pc(hero(TYPE_PLAYER::ATK_PHEP)).nearPlayer = box;
    pc(hero(TYPE_PLAYER::ATK_PHEP)).MagicShooter();
    engine->runFrames(3);
    // Both shots must be in the air before the box goes, or the later count of zero would prove
    // nothing.
    ASSERT_EQ(countNamed("Chuong(Clone)") + countNamed("MagicBolt(Clone)"), 2u);
    engine->destroy(box);
    engine->runFrames(2);
    EXPECT_EQ(countNamed("Chuong(Clone)") + countNamed("MagicBolt(Clone)"), 0u);
}

// The arrow: nothing launches it, so it is shown on a bare projectile. Its trail
// takes the shooter's level colour, and with its target gone it stays put.
TEST_F(BattleTest, AnArrowColoursItsTrailAndStaysWhenItsTargetIsGone) {
    returning(0, "2,0,far,3");
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 3.0f});
    const eng::ObjectRef shooter = gm().listAllPlayer.at(0);
    eng::ObjectRef arrow = engine->createObject("Arrow");
    arrow->setPosition({0.0f, 0.9f, -3.0f});
    arrow->addComponent<eng::SphereCollider>().isTrigger = true;
    arrow->addComponent<eng::Body>().isKinematic = true;
    auto& trail = engine->createObject("Trail", arrow)->addComponent<eng::MeshRenderer>();
    auto& a = arrow->addComponent<game::MuiTenControl>();
    a.trail = trail.refAs<eng::MeshRenderer>();
    a.listColorTrail = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    a.indexLevel = 3;
    a.target = foe;
    a.RootPlayer = shooter;
    engine->runFrames(20);
    EXPECT_EQ(trail.color, glm::vec4(1, 1, 0, 1));
    // 20 frames at 60 a second are a third of a second, about 2 units at that speed; the bound of
    // 1.5 leaves half a unit of slack.
    EXPECT_GT(arrow->position().z, -3.0f + 1.5f);  // 20 frames at 6 units/s

    engine->destroy(foe);
    // One frame runs before the position is taken, so the arrow has had an update without its
    // target; unlike a blast or a bolt it is then expected to stay in the scene.
    engine->runFrame();
    const glm::vec3 stopped = arrow->position();
    engine->runFrames(30);
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->position(), stopped);
}

TEST_F(BattleTest, AnArrowStrikesOnceAndPaysTheEnemysGift) {
    returning(0, "2,0,far,1");
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_NEAR, 2, {0.0f, 0.77f, 0.0f});
    const eng::ObjectRef shooter = gm().listAllPlayer.at(0);
    const float hp = pc(foe).currentHp;
    const int64_t coins = gm().coinGame;
    eng::ObjectRef arrow = engine->createObject("Arrow");
    arrow->setPosition({0.0f, 0.9f, -3.0f});
    arrow->addComponent<eng::SphereCollider>().radius = 0.2f;
    arrow->getComponent<eng::SphereCollider>()->isTrigger = true;
    arrow->addComponent<eng::Body>().isKinematic = true;
    auto& a = arrow->addComponent<game::MuiTenControl>();
    a.isBoxCoin = true;  // aims at the target itself
    a.target = foe;
    a.RootPlayer = shooter;
    a.indexLevel = 1;
    // 120 frames are 2 s, ample for 3 units at 6 units a second, which take about half a second.
    // The arrow's reference turns false once it is destroyed and ends the loop early.
    for (int i = 0; i < 120 && arrow; ++i) engine->runFrame();
    EXPECT_FALSE(arrow);
    // Damage follows the shooter's level, entry 1; the gift follows the foe's own level, entry 2.
    EXPECT_FLOAT_EQ(pc(foe).currentHp, hp - pc(foe).listDamageFar_PlayerByLevel[1]);
    EXPECT_EQ(gm().coinGame, coins + static_cast<int64_t>(pc(foe).listCoinGift_PlayerByLevel[2]));
    EXPECT_EQ(label(pc(foe).GiftCoin_Txt), game::formatGeneral(pc(foe).listCoinGift_PlayerByLevel[2]) + "$");
    // The struck unit's label hides 0.3 s later, on the unit's own clock.
    EXPECT_TRUE(shown(pc(foe).GiftCoin_Txt->objectRef()));
    engine->runFor(0.35);
    EXPECT_FALSE(shown(pc(foe).GiftCoin_Txt->objectRef()));
}

}  // namespace
