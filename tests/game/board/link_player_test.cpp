#include "game/core/sound_manager.h"
#include "game/support/bonus_scene_fixture.h"

namespace {

// The chain merge: one line drawn through the preset heroes with the pointer.
using BonusLink = BonusSceneTest;

struct ChainCase {
    const char* name;
    BonusSceneTest::Cells line;
    std::vector<std::string> after;  // the heroes left, in list order
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class BonusChain : public BonusSceneTest, public ::testing::WithParamInterface<ChainCase> {};

// The first bonus scene stands five level-0 warriors on row 0. The fused hero
// stands where linked hero n / 2 stood: the middle one, or the later of the two.
TEST_P(BonusChain, FusesTheLinkedHeroesIntoOneAtTheMiddleLinkedHero) {
    enterBonus();
    drawLine(GetParam().line);
    EXPECT_EQ(heroes(), GetParam().after);
    EXPECT_TRUE(link().isLinkPlayer);
    EXPECT_EQ(line().positionCount(), 0);
    EXPECT_EQ(prefs().getInt("TutorialBonusLv", 0), 1);
    EXPECT_FALSE(shown("Tutorial_BonusLv"));

    const eng::ObjectRef fused = gm().listAllPlayer.back();
    EXPECT_EQ(fused->name(), "PlayerNear_" + std::to_string(unit(fused).indexLevel) + "(Clone)");
    EXPECT_EQ(fused->parent(), gm().ParentListPlayer);
    engine->runFrames(2);
    // The linked heroes are gone from the scene, the others stay.
    EXPECT_EQ(engine->findObjectsOfType<game::PlayerController>().size(), gm().listAllPlayer.size() + 1);  // + boss
    EXPECT_EQ(levelLabel(fused), std::to_string(unit(fused).indexLevel + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BonusChain,
    ::testing::Values(ChainCase{"AllFive", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {"2,0 near 4"}},
                      ChainCase{"FourFromTheLeft", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {"4,0 near 0", "2,0 near 3"}},
                      ChainCase{"FourFromTheSecond", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {"0,0 near 0", "3,0 near 3"}},
                      ChainCase{"Two", {{3, 0}, {4, 0}}, {"0,0 near 0", "1,0 near 0", "2,0 near 0", "4,0 near 1"}},
                      // Sliding back over linked heroes does not link them twice.
                      ChainCase{
                          "BackOverTheLine", {{0, 0}, {2, 0}, {0, 0}}, {"3,0 near 0", "4,0 near 0", "1,0 near 2"}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST_F(BonusLink, TheHeroPressedOnIsLinkedFromTheNextFrame) {
    enterBonus();
    eng::Pointer& pointer = engine->pointer();
    const glm::vec3 first = cellPoint(0, 0);
    pointer.feedDown(screenOf(first));
    engine->runFrame();
    EXPECT_TRUE(link().isMousePressed);
    EXPECT_TRUE(link().drawPoints.empty());
    EXPECT_EQ(line().positionCount(), 0);

    engine->runFrame();  // the finger stays on the hero
    ASSERT_EQ(link().drawPoints.size(), 1u);
    ASSERT_EQ(line().positionCount(), 1);
    EXPECT_EQ(line().position(0), glm::vec3(first.x, 1.6f, first.z));

    const glm::vec3 second = cellPoint(1, 0);
    for (int f = 1; f <= 4; ++f) {
        pointer.feedMove(screenOf(first + (second - first) * (static_cast<float>(f) / 4.0f)));
        engine->runFrame();
    }
    ASSERT_EQ(line().positionCount(), 2);
    EXPECT_EQ(line().position(0), glm::vec3(first.x, 1.6f, first.z));
    EXPECT_EQ(line().position(1), glm::vec3(second.x, 1.6f, second.z));
}

// A release over one hero or none, and a tap, only clear the line: nothing fuses,
// the hint stays, no fight starts, and the player can still draw the real line.
TEST_F(BonusLink, ShortLinesOnlyClearTheLineAndThePlayerTriesAgain) {
    enterBonus();
    const std::vector<std::string> before = heroes();
    auto expectNothingDone = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(heroes(), before);
        EXPECT_FALSE(link().isLinkPlayer);
        EXPECT_FALSE(link().isMousePressed);
        EXPECT_TRUE(link().drawPoints.empty());
        EXPECT_EQ(line().positionCount(), 0);
        EXPECT_EQ(prefs().getInt("TutorialBonusLv", 0), 0);
        EXPECT_TRUE(shown("Tutorial_BonusLv"));
    };

    drawLine({{0, 0}, {0, 0}});
    expectNothingDone("one hero");
    drawLine({{2, 2}, {3, 2}});  // empty cells of the first preset
    expectNothingDone("no hero");
    const glm::vec2 onHero = screenOf(cellPoint(2, 0));
    engine->pointer().feedDown(onHero);
    engine->pointer().feedUp(onHero);
    engine->runFrame();
    expectNothingDone("a tap");
    engine->runFor(2.0);
    EXPECT_FALSE(gm().isStartFight);

    drawLine({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(heroes(), (std::vector<std::string>{"3,0 near 0", "4,0 near 0", "1,0 near 2"}));
}

class BonusMergeSound : public BonusSceneTest, public ::testing::WithParamInterface<int> {};

// After the chain the merge effect and sound come at once, the fight a second
// later without any button, every hero then facing straight ahead.
TEST_P(BonusMergeSound, TheFightStartsBySelfOneSecondAfterTheChain) {
    const int soundSwitch = GetParam();
    prefs().setInt("isOnSound", soundSwitch);
    enterBonus();
    drawLine({{0, 0}, {1, 0}, {2, 0}});
    const eng::ObjectRef fused = gm().listAllPlayer.back();
    const game::SoundManager& sounds = *context.soundManager.get();
    EXPECT_EQ(sounds.MergePlayer_Audio->isPlaying(), soundSwitch == 1);
    EXPECT_TRUE(unit(fused).EffectMerge->activeSelf());
    EXPECT_FALSE(gm().isStartFight);

    // Frame by frame: the fight starts one second on, and in that frame every hero
    // is turned to face straight ahead, its label tilted back.
    const double chainedAt = engine->time().time();
    while (!gm().isStartFight && engine->time().time() < chainedAt + 2.0) engine->runFrame();
    EXPECT_NEAR(engine->time().time() - chainedAt, 1.0, 1.5 / 60.0);
    EXPECT_FALSE(unit(fused).EffectMerge->activeSelf());
    for (const eng::ObjectRef& h : gm().listAllPlayer) {
        SCOPED_TRACE(h->name());
        const glm::quat q = h->rotation();
        EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-5f);
        const glm::vec3 tilt = unit(h).LinkPlayer_Txt->object().localEulerAngles();
        EXPECT_NEAR(tilt.x, 11.2f, 1e-3f);
        EXPECT_NEAR(tilt.y, 0.0f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, BonusMergeSound, ::testing::Values(1, 0));

TEST_F(BonusLink, OnlyOneLinePerBonusScene) {
    enterBonus();
    drawLine({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    const std::vector<std::string> afterFirst = heroes();
    drawLine({{2, 0}, {4, 0}});
    EXPECT_EQ(heroes(), afterFirst);
}

// A later bonus scene opens without the hint; a first chain there still closes
// the hint for good, and a returning player's flag stays as it is.
TEST_F(BonusLink, TheHintFlagIsSetByTheFirstSuccessfulChainOnly) {
    prefs().setInt("lvBonus", 1);
    enterBonus();
    EXPECT_FALSE(shown("Tutorial_BonusLv"));
    drawLine({{0, 1}, {0, 1}});
    EXPECT_EQ(prefs().getInt("TutorialBonusLv", 0), 0);
    drawLine({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(prefs().getInt("TutorialBonusLv", 0), 1);
    EXPECT_FALSE(shown("Tutorial_BonusLv"));
}

// The tenth-hero patterns reach the top hero level and no further.
TEST_F(BonusLink, AllTenHeroesOfTheLargestPatternGiveTheTopLevel) {
    prefs().setInt("lvBonus", 6);  // the seventh pattern: rows 1 and 2 full
    enterBonus();
    ASSERT_EQ(gm().listAllPlayer.size(), 10u);
    drawLine({{4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
    EXPECT_EQ(heroes(), (std::vector<std::string>{"0,2 near 9"}));
}

// A scene with fewer melee templates than the line asks for: one error line, and
// the line fuses into the highest template there is.
TEST_F(BonusLink, ALineLongerThanTheTemplatesFusesIntoTheTopTemplate) {
    enterBonus();
    gm().listPlayerNear.resize(3);
    drawLine({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(heroes(), (std::vector<std::string>{"2,0 near 2"}));
    EXPECT_TRUE(log.capturedContains("asks for melee level 4", eng::LogLevel::Error));
}

}  // namespace
