/*
 * Checks the results panel's multiplier wheel: a needle sweeps over eight labelled sectors, and a
 * rewarded video raises the win to the multiplier the needle shows. The tests place the needle at
 * an angle, or let it turn, then press the video button and run frames until the saved wallet
 * changes or a fixed time has passed. Payment, the frozen needle and the later scene reload are
 * followed through the wallet, the preferences and the engine's scene counter. The last test calls
 * the label parser directly, with no scene.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_trigger_2d.h"
#include "game/scenes/ui_builder.h"
#include "game/services/ads_manager.h"
#include "game/support/results_scene_fixture.h"

namespace {

// Saved level 1 won with 100 from hits and no best base yet: the panel shows and
// has paid 1,000 (900 of it here), so the wallet of 5,000 reads 5,900.
class ResultsMultiplier : public ResultsSceneTest {
protected:
    void SetUp() override {
        bootAt(1, 5000);
        // This settles the win, so the base amount is already in the wallet before a test begins.
        // Later figures build on 5,900, so a wrong start stops the test here.
        openResult(true, 100);
        ASSERT_EQ(shownResult().coinGet, 1000);
        ASSERT_EQ(wallet(), 5900);
    }

    // The multiplier a wheel sector's label shows.
    int sectorValue(int index) {
        // The sectors are siblings of the needle, and the first child of each holds its label.
        // Expected values come from these labels, so the tests hold whatever numbers the wheel
        // carries.
        eng::ObjectRef sector = needle().object().parent()->findChild("Piece Holder (" + std::to_string(index) + ")");
        const std::string label = sector->child(0)->getComponent<eng::UiText>()->text;
        // Drops the leading letter: "X3" gives 3.
        return std::stoi(label.substr(1));
    }

    // Frames until the saved wallet changes (the reward ran); false if it never does.
    bool runUntilPaid(int64_t from) {
        for (int i = 0; i < 600; ++i) {
            // The wallet is checked before a frame runs, so the loop stops on the frame that paid
            // and later timings count from there.
            if (wallet() != from) return true;
            engine->runFrame();
        }
        return false;
    }
};

TEST_F(ResultsMultiplier, VideoOnX3PaysTwiceMoreAndReloadsAfterOneAndAHalfSeconds) {
    pointNeedleAt(45.0f);
    ASSERT_EQ(needle().valueNhanCoin, 3);
    EXPECT_EQ(text("ValueMulCoin_Txt"), "3K");
    const uint64_t loads = engine->sceneLoadCount();

    press("PressClampMulCoin_VideoAds");
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer", -1), 1);  // counted at the request
    EXPECT_EQ(adService->screenState().placement, "ClampWin");
    ASSERT_TRUE(runUntilPaid(5900));

    // The settlement has already paid the single share, so X3 adds only two more: 5,900 + (3 - 1)
    // x 1,000 = 7,900. The text shows the full 3,000, while coinGet keeps the base of 1,000.
    EXPECT_EQ(wallet(), 7900);
    EXPECT_EQ(text("CoinEarned_Txt"), "+3K");
    EXPECT_EQ(shownResult().coinGet, 1000);
    EXPECT_TRUE(shownResult().animatorZoom->getBool("isZoom"));
    EXPECT_TRUE(needle().isStop);
    // Target 3,000 / 3 against the wallet of 7,900; the settlement had left 500.
    EXPECT_FLOAT_EQ(prefs().getFloat("CurrentCoinBuyNear", 0.0f), 1000.0f);

    // 1.4 s and then 0.2 s more bracket the delay of 1.5 s: no load yet at 1.4, exactly one by
    // 1.6.
    engine->runFor(1.4);
    EXPECT_EQ(engine->sceneLoadCount(), loads);
    engine->runFor(0.2);
    EXPECT_EQ(engine->sceneLoadCount(), loads + 1);
    EXPECT_EQ(engine->activeScene(), game::kSceneGame);
    // The reload must not pay the reward a second time.
    EXPECT_EQ(wallet(), 7900);
}

TEST_F(ResultsMultiplier, VideoClosedEarlyGrantsNothingAndTheWheelGoesOn) {
    // Scripts the outcome of the coming video, so it has to be pushed before the button is
    // pressed.
    adScript.push(platform::RewardedOutcome::Close);
    const uint64_t loads = engine->sceneLoadCount();
    press("PressClampMulCoin_VideoAds");
    watchAdToTheEnd();
    engine->runFor(2.0);

    EXPECT_EQ(wallet(), 5900);
    EXPECT_EQ(text("CoinEarned_Txt"), "+1K");
    // The request is counted even though the video paid nothing.
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer", -1), 1);
    EXPECT_EQ(engine->sceneLoadCount(), loads);
    EXPECT_FALSE(needle().isStop);
    // Comparing the angle across one frame shows that the needle really moves, beyond the flag
    // being clear.
    const float before = needle().rectTransform->rotationZ();
    engine->runFrame();
    EXPECT_NE(needle().rectTransform->rotationZ(), before);
    EXPECT_TRUE(clickable("PressClampMulCoin_VideoAds"));
    EXPECT_TRUE(clickable("PressReplay"));

    // A later video watched to the end pays what the needle shows then.
    for (int i = 0; i < 600 && !adService->isRewardedVideoAvailable(); ++i) engine->runFrame();
    press("PressClampMulCoin_VideoAds");
    ASSERT_TRUE(runUntilPaid(5900));
    // The needle was sweeping when the button was pressed, so the multiplier is not known
    // beforehand. The reward stops the needle, so it can be read after payment: with 5, the wallet
    // would be 5,900 + 4 x 1,000 = 9,900.
    const int k = needle().valueNhanCoin;
    EXPECT_EQ(wallet(), 5900 + (k - 1) * 1000);
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer", -1), 2);
}

TEST_F(ResultsMultiplier, NeedleTakesTheMultiplierOfEachSectorItEnters) {
    for (int i = 0; i < 8; ++i) {
        // Eight sectors share the turn, 45 degrees each, so sector 7 sits at 315.
        pointNeedleAt(45.0f * static_cast<float>(i));
        EXPECT_EQ(needle().valueNhanCoin, sectorValue(i)) << "sector " << i;
    }
}

// The reward freezes the needle on the multiplier it paid, even when the turn of
// the frame before reaches the next sector.
TEST_F(ResultsMultiplier, StoppedNeedleKeepsItsMultiplier) {
    pointNeedleAt(45.0f);
    ASSERT_EQ(needle().valueNhanCoin, sectorValue(1));
    // Clockwise is negative here, so -90 is sector 2. Turning the stopped needle there by hand
    // must not bring in that sector's multiplier.
    needle().rectTransform->setRotationZ(-90.0f);
    engine->runFrames(3);
    EXPECT_EQ(needle().valueNhanCoin, sectorValue(1));
    EXPECT_FLOAT_EQ(needle().rectTransform->rotationZ(), -90.0f);
}

TEST_F(ResultsMultiplier, SweepingNeedleTurnsClockwiseThroughEverySector) {
    pointNeedleAt(0.0f);
    needle().isStop = false;
    std::vector<int> seen;
    // Read before the first frame, so a change during that frame is still recorded by the loop.
    int last = needle().valueNhanCoin;
    const float start = needle().rectTransform->rotationZ();
    engine->runFrame();
    EXPECT_NEAR(needle().rectTransform->rotationZ(), start - 8.2f, 1e-3f);
    // With the frame above, that makes 45 frames x 8.2 = 369 degrees, enough to come back into
    // sector 0, which is why 0 ends the expected list.
    for (int frame = 0; frame < 44; ++frame) {  // one turn at 8.2 degrees a frame
        engine->runFrame();
        // Only changes are recorded, so the comparison needs neighbouring sectors to carry
        // different multipliers.
        if (needle().valueNhanCoin != last) seen.push_back(last = needle().valueNhanCoin);
    }
    std::vector<int> expected;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 0}) expected.push_back(sectorValue(i));
    EXPECT_EQ(seen, expected);
}

TEST_F(ResultsMultiplier, OnlyPieceHolderLabelsWithANumberCount) {
    pointNeedleAt(0.0f);
    ASSERT_EQ(needle().valueNhanCoin, sectorValue(0));
    // A volume half-way to the next sector, where the needle's tip touches no sector.
    eng::ObjectRef wheel = needle().object().parent();
    // Turns the needle's clockwise angle from the top into the counterclockwise angle from the x
    // axis that cos and sin take. At 67.5 degrees and radius 118 the decoy lies at about (45,
    // 109).
    const float a = glm::radians(90.0f - 22.5f);
    eng::ObjectRef decoy = game::ui::element(
        *engine, "Decoy", wheel,
        game::ui::Place::at({0.5f, 0.5f}, {118.0f * std::cos(a), 118.0f * std::sin(a)}, {20.0f, 20.0f}));
    decoy->addComponent<eng::UiTrigger2D>();
    // The label is a valid "X9", so only the object's name can be the reason it is ignored.
    eng::ObjectRef label = game::ui::text(*engine, "Label", decoy, game::ui::Place::fill(), "X9", 20);

    pointNeedleAt(22.5f);
    EXPECT_EQ(needle().valueNhanCoin, sectorValue(0));  // not a sector

    decoy->setName("Piece Holder (odd)");
    label->getComponent<eng::UiText>()->text = "XX";
    // The needle has to leave the decoy and come back, because a multiplier is taken on entering a
    // sector.
    pointNeedleAt(0.0f);
    pointNeedleAt(22.5f);
    EXPECT_EQ(needle().valueNhanCoin, sectorValue(0));  // no number: kept, one error line
    EXPECT_TRUE(log.capturedContains("Piece Holder (odd)", eng::LogLevel::Error));

    label->getComponent<eng::UiText>()->text = "X7";
    pointNeedleAt(0.0f);
    pointNeedleAt(22.5f);
    EXPECT_EQ(needle().valueNhanCoin, 7);
}

TEST_F(ResultsSceneTest, MultiplierWithoutAdManagerDoesNothing) {
    bootAt(5, 1000);
    openResult(true, 40);
    engine->destroy(context.adsManager->objectRef());
    // Runs a frame after the destroy, before the wallet is read and the button pressed.
    engine->runFrame();
    const int64_t paid = wallet();
    press("PressClampMulCoin_VideoAds");
    engine->runFor(2.0);
    EXPECT_EQ(wallet(), paid);
    // The won settlement resets this count to 0, so 0 means that the press counted no request.
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer", -1), 0);
    EXPECT_FALSE(needle().isStop);
}

// Capital X may stand on both sides of the digits. A missing number, a small x or a fraction gives
// no value.
TEST(ResultsMultiplierLabel, ParsesXAndAWholeNumber) {
    EXPECT_EQ(game::parseMultiplierLabel("X3"), 3);
    EXPECT_EQ(game::parseMultiplierLabel("X12"), 12);
    EXPECT_EQ(game::parseMultiplierLabel("XX5X"), 5);
    EXPECT_EQ(game::parseMultiplierLabel("X"), std::nullopt);
    EXPECT_EQ(game::parseMultiplierLabel("x3"), std::nullopt);
    EXPECT_EQ(game::parseMultiplierLabel("X3.5"), std::nullopt);
}

}  // namespace
