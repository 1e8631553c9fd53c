/*
 * Checks the bonus coin levels: how many boxes a load places, where and at which level, and what a
 * box's label shows when it is struck. The placement tests, one from the level table and one over
 * random seeds, share a single full check of a box. The label tests push a weapon into a box, run
 * a frame and read the label back.
 */
#include <set>

#include "engine/physics/box_collider.h"
#include "game/levels/enemy_tuning.h"
#include "game/levels/level_scene_fixture.h"

namespace {

using game::TYPE_PLAYER;

class CoinBoxTest : public LevelSceneTest {
protected:
    // The marker number gives both the box's name and its expected place, and the level picks its
    // entry in the health table, so it must be a valid index. A box carries the "Enemy" tag and
    // the enemy health bar although isEnemy is false.
    void expectBox(const eng::ObjectRef& box, int marker, int level) {
        const game::PlayerController& pc = unit(box);
        EXPECT_EQ(box->name(), "BoxFarm" + std::to_string(marker));
        EXPECT_EQ(box->tag(), "Enemy");
        EXPECT_TRUE(pc.isBoxCoin);
        EXPECT_FALSE(pc.isEnemy);
        EXPECT_EQ(pc.typePlayer, TYPE_PLAYER::ATK_NEAR);
        EXPECT_EQ(pc.indexLevel, level);
        EXPECT_EQ(pc.indexColumn, -1);
        EXPECT_FLOAT_EQ(pc.MaxHP, game::coinBoxTuning().hpNear[static_cast<size_t>(level)]);
        EXPECT_EQ(markerUnder(box), marker);
        EXPECT_FLOAT_EQ(box->position().y, 1.24f);
        EXPECT_EQ(box->parent(), gm().ParentListPlayer);
        EXPECT_EQ(meshOf(box), "coin_box");
        EXPECT_TRUE(pc.HP_Enemy->activeSelf());
        EXPECT_FALSE(pc.HP_Player->activeSelf());
    }

    // Pushes the hero's weapon volume into the box, as a swing would.
    void strike(const eng::ObjectRef& hero, const eng::ObjectRef& box) {
        const game::PlayerController& pc = unit(hero);
        eng::SceneObject* weapon = pc.currentWeapon.get();
        ASSERT_NE(weapon, nullptr);
        weapon->setActive(true);  // out during a fight only
        weapon->getComponent<eng::BoxCollider>()->setEnabled(true);
        weapon->setPosition(box->position() + glm::vec3(0.0f, -0.5f, 0.0f));
        // The contact needs a frame to be processed before the label can be read.
        engine->runFrame();
    }

    // Folds a missing text and one hidden by itself or by a parent into "<hidden>", so one
    // comparison covers both visibility and wording.
    std::string label(const eng::ObjectRef& box) {
        const eng::ComponentRef<eng::TextMesh>& t = unit(box).GiftCoin_Txt;
        return t && t->object().activeInHierarchy() ? t->text : "<hidden>";
    }
};

TEST_F(CoinBoxTest, LevelFourPlacesTheBoxesOfItsRowByCountAndLevel) {
    bootAt(3);
    EXPECT_EQ(caption(), "BONUS COIN");
    ASSERT_EQ(gm().listAllEnemy.size(), 2u);  // "1,2,f|1,1,n": the kind letters are not read
    // The entry "1,2,f" gives one box of level 2 on marker 0; "1,1,n" gives one of level 1 on
    // marker 1.
    expectBox(gm().listAllEnemy[0], 0, 2);
    expectBox(gm().listAllEnemy[1], 1, 1);
}

TEST_F(CoinBoxTest, PastTheTableCoinBoxLevelsDrawTwoToFourBoxesOfLevelZeroToThree) {
    // The range checks in the loop rule out values outside the limits; these sets prove that each
    // value inside them turns up within the twelve seeds.
    std::set<size_t> counts;
    std::set<int> levels;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine->random().reseed(seed);
        arrange(53);
        reload();
        EXPECT_EQ(caption(), "BONUS COIN");
        const auto& boxes = gm().listAllEnemy;
        ASSERT_GE(boxes.size(), 2u);
        ASSERT_LE(boxes.size(), 4u);
        counts.insert(boxes.size());
        for (size_t k = 0; k < boxes.size(); ++k) {
            const int level = unit(boxes[k]).indexLevel;
            // Must stop the test here, because expectBox uses the level as a table index.
            ASSERT_GE(level, 0);
            ASSERT_LE(level, 3);
            levels.insert(level);
            expectBox(boxes[k], static_cast<int>(k), level);
        }
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3, 4}));
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2, 3}));
}

// The label shows what the hit pays: the box's gift at the striking hero's level.
TEST_F(CoinBoxTest, AHeroStrikeShowsTheCoinsItPaysForOneSecond) {
    const struct {
        int heroLevel;
        std::string text;
    } cases[] = {{0, "4$"}, {2, "10$"}, {5, "36$"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("hero level " + std::to_string(c.heroLevel));
        // Only the last field, the hero's level, changes between rows.
        arrange(3, "2,2,near," + std::to_string(c.heroLevel));
        reload();
        const eng::ObjectRef box = gm().listAllEnemy.at(0);
        ASSERT_EQ(label(box), "<hidden>");
        strike(gm().listAllPlayer.at(0), box);
        EXPECT_EQ(label(box), c.text);
        engine->runFor(0.9);
        EXPECT_EQ(label(box), c.text);
        // Together with the 0.9 seconds above this makes 1.1, so the two checks bracket the one
        // second.
        engine->runFor(0.2);
        EXPECT_EQ(label(box), "<hidden>");
    }
}

TEST_F(CoinBoxTest, OnlyHeroStrikesShowTheLabel) {
    bootAt(3);
    const eng::ObjectRef box = gm().listAllEnemy.at(0);
    // An enemy warrior's weapon is tagged "Enemy".
    const eng::ObjectRef enemy = gm().spawnEnemy(gm().listPlayerNear[1], TYPE_PLAYER::ATK_NEAR, 1, 5, "Enemy5");
    ASSERT_TRUE(enemy);
    strike(enemy, box);
    EXPECT_EQ(label(box), "<hidden>");
}

}  // namespace
