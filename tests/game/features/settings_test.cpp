#include <optional>

#include "engine/audio/audio_source.h"
#include "game/core/saved_keys.h"
#include "game/support/shell_fixture.h"

namespace {

using SettingsTest = ShellTest;
using Clips = std::vector<std::string>;

struct SwitchCase {
    const char* label;
    std::optional<int> saved;  // "isOnSound" before the scene loads; none = never written
    const char* shownBefore;   // the switch's picture when the panel opens
    Clips pressHeard;          // what pressing the switch plays
    int savedAfter;
    const char* shownAfter;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.label; }

class SoundSwitch : public ShellTest, public ::testing::WithParamInterface<SwitchCase> {};

// The switch reads the saved value when the panel first opens; a press clicks only
// while the sound reads 1, then saves the other state and shows it.
TEST_P(SoundSwitch, OnePressSavesAndShowsTheOtherState) {
    const SwitchCase& c = GetParam();
    if (c.saved) prefs().setInt(game::keys::kIsOnSound, *c.saved);
    boot();
    press("PressSetting");
    ASSERT_TRUE(active("SettingPanel"));
    EXPECT_EQ(sprite("SoundImage"), c.shownBefore);

    markSounds();
    press("PressSelectSound");
    EXPECT_EQ(heardSinceMark(), c.pressHeard);
    EXPECT_EQ(prefs().getInt(game::keys::kIsOnSound, -1), c.savedAfter);
    EXPECT_EQ(sprite("SoundImage"), c.shownAfter);
    EXPECT_TRUE(active("SettingPanel"));
}

INSTANTIATE_TEST_SUITE_P(
    Saved, SoundSwitch,
    ::testing::Values(SwitchCase{"Unset", std::nullopt, "icon_sound_on", {"click"}, 0, "icon_sound_off"},
                      SwitchCase{"On", 1, "icon_sound_on", {"click"}, 0, "icon_sound_off"},
                      SwitchCase{"Off", 0, "icon_sound_off", {}, 1, "icon_sound_on"},
                      // Not 0, so shown as on; but every sound request wants a 1, so silent.
                      SwitchCase{"Two", 2, "icon_sound_on", {}, 0, "icon_sound_off"},
                      SwitchCase{"Negative", -1, "icon_sound_on", {}, 0, "icon_sound_off"}),
    [](const auto& info) { return std::string(info.param.label); });

// A saved 2 leaves every request silent: opening the panel and closing it are heard
// only once the switch has been set to a real "on".
TEST_F(SettingsTest, WithASavedTwoButtonsStaySilentUntilTheSwitchIsTurnedOn) {
    prefs().setInt(game::keys::kIsOnSound, 2);
    boot();
    markSounds();
    press("PressSetting");
    press("PressSelectSound");  // 2 -> off
    press("PressSelectSound");  // off -> on, itself silent
    EXPECT_EQ(heardSinceMark(), Clips{});
    press("PressClose");
    EXPECT_EQ(heardSinceMark(), Clips{"click"});
    EXPECT_FALSE(active("SettingPanel"));
    EXPECT_TRUE(active("MainPanel"));
}

// The picture reads the store only the first time the panel opens after a load;
// afterwards only the switch changes it. The next load reads it again.
TEST_F(SettingsTest, ThePictureIsReadOnTheFirstOpeningAfterEachLoad) {
    boot();
    press("PressSetting");
    press("PressClose");
    prefs().setInt(game::keys::kIsOnSound, 0);  // changed behind the panel's back
    press("PressSetting");
    EXPECT_EQ(sprite("SoundImage"), "icon_sound_on");
    press("PressClose");

    engine->loadSceneNow(game::kSceneGame);
    engine->runFor(0.5);
    press("PressSetting");
    EXPECT_EQ(sprite("SoundImage"), "icon_sound_off");
}

// Switching the sound off leaves the music that plays playing; it is only not
// started again.
TEST_F(SettingsTest, SwitchingOffDoesNotStopTheMusicThatPlays) {
    boot();
    game::BGMusic* music = context.bgMusic.get();
    ASSERT_NE(music, nullptr);
    const eng::AudioSource* tune = music->BGMusic_Wobblo.get();
    ASSERT_NE(tune, nullptr);
    ASSERT_TRUE(tune->isPlaying());

    press("PressSetting");
    press("PressSelectSound");
    ASSERT_EQ(prefs().getInt(game::keys::kIsOnSound, -1), 0);
    engine->runFor(2.0);
    EXPECT_TRUE(tune->isPlaying());

    music->Stop_BGMusic();
    music->Play_BGMusic();
    EXPECT_FALSE(tune->isPlaying());
}

}  // namespace
