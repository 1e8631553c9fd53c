/*
 * Checks the ten-slot level strip: which slots count as passed, current or to come, and which boss
 * icons the fifth and tenth slots carry. The slot sprites are turned into letters, so that a whole
 * strip compares as one string; the two boss slots are read separately through their own object
 * lists. In the later tens the tenth icon comes from the preference IndexBossItemMap, which is
 * kept across loads, with IsItemBoss recording that it was drawn.
 */
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/levels/level_scene_fixture.h"

namespace {

class StripTest : public LevelSceneTest {
protected:
    // One letter per slot: P passed, C current, N to come.
    std::string slots() {
        std::string out;
        for (const auto& img : gm().listItemLvImg) {
            const std::string& s = img->sprite;
            // The first three listColor entries are the sprites for the three states. Any other
            // sprite becomes '?', so it shows up in the failing string at its slot.
            out += s == gm().listColor[0] ? 'P' : s == gm().listColor[1] ? 'C' : s == gm().listColor[2] ? 'N' : '?';
        }
        return out;
    }
    // Entry 2 of a boss slot's list is the icon and entry 0 the frame. The checked at() makes a
    // list that is too short throw.
    std::string iconOf(const std::vector<eng::ObjectRef>& slot) {
        return slot.at(2)->getComponent<eng::UiImage>()->sprite;
    }
    glm::vec2 fifthFrameSize() { return gm().listItemGrid5.at(0)->getComponent<eng::UiRect>()->sizeDelta; }
    bool fifthIconShown() { return gm().listItemGrid5.at(2)->activeInHierarchy(); }
};

TEST_F(StripTest, TheStripMarksPassedCurrentAndComingLevelsAndTheBossesOfTheTen) {
    // The current slot is the level index modulo 10: 15 gives five P, then C, then four N. Where
    // the fifth slot has no boss, fifthIcon is the sprite the hidden image still holds, so it says
    // nothing about what the player sees.
    const struct {
        int level;
        const char* slots;
        const char* fifthIcon;
        bool fifthIsBoss;
        const char* tenthIcon;
    } cases[] = {
        {0, "CNNNNNNNNN", "icon_boss_1", true, "icon_boss_0"},
        {4, "PPPPCNNNNN", "icon_boss_1", true, "icon_boss_0"},
        {15, "PPPPPCNNNN", "icon_boss_2", true, "icon_boss_0"},
        {24, "PPPPCNNNNN", "icon_boss_1", false, "icon_boss_0"},
        {35, "PPPPPCNNNN", "icon_boss_1", false, "icon_boss_1"},
        {49, "PPPPPPPPPC", "icon_boss_1", false, "icon_boss_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.level));
        arrange(c.level);
        reload();
        ASSERT_EQ(gm().listItemLvImg.size(), 10u);
        EXPECT_EQ(slots(), c.slots);
        EXPECT_EQ(iconOf(gm().listItemGrid5), c.fifthIcon);
        EXPECT_EQ(fifthIconShown(), c.fifthIsBoss);
        EXPECT_EQ(gm().listItemGrid5[1]->activeSelf(), c.fifthIsBoss);
        // The frame grows from 50 to 56 units a side when the fifth slot holds a boss.
        EXPECT_EQ(fifthFrameSize(), c.fifthIsBoss ? glm::vec2(56, 56) : glm::vec2(50, 50));
        EXPECT_EQ(iconOf(gm().listItemGrid10), c.tenthIcon);
        EXPECT_TRUE(gm().ObjectProccessLevel->activeInHierarchy());
    }
}

// From level 51 on the end-of-ten boss is drawn on the first level of each ten and
// kept for every later load of that ten.
TEST_F(StripTest, TheEndOfTenBossIsDrawnOnceOnTheFirstLevelOfEachTen) {
    arrange(60);
    prefs().setInt("IsItemBoss", 0);
    // A value outside 0 to 2, so that a result within that range must have been drawn by this
    // load.
    prefs().setInt("IndexBossItemMap", 99);
    reload();
    const int drawn = prefs().getInt("IndexBossItemMap", -1);
    EXPECT_GE(drawn, 0);
    EXPECT_LE(drawn, 2);
    EXPECT_EQ(prefs().getInt("IsItemBoss", 0), 1);
    EXPECT_EQ(iconOf(gm().listItemGrid10), "icon_boss_" + std::to_string(drawn));
    EXPECT_FALSE(fifthIconShown());

    // One reload could draw the same icon out of three by chance; five in a row make that
    // unlikely.
    for (int i = 0; i < 5; ++i) {
        reload();  // retries of level 61 keep the boss
        EXPECT_EQ(prefs().getInt("IndexBossItemMap", -1), drawn);
    }
    arrange(61);
    reload();
    // The second level of the ten lowers the flag again but leaves the drawn boss in place.
    EXPECT_EQ(prefs().getInt("IsItemBoss", -1), 0);
    EXPECT_EQ(prefs().getInt("IndexBossItemMap", -1), drawn);
    EXPECT_EQ(iconOf(gm().listItemGrid10), "icon_boss_" + std::to_string(drawn));
    EXPECT_EQ(slots(), "PCNNNNNNNN");
}

TEST_F(StripTest, AnOutOfRangeSavedBossKeepsTheStripIconAndLogsIt) {
    // Index 57 lies in the middle of a ten, so the load uses the saved boss instead of drawing
    // one, and the bad 7 is still there to be met.
    arrange(57);
    prefs().setInt("IndexBossItemMap", 7);
    reload();
    EXPECT_EQ(iconOf(gm().listItemGrid10), "icon_boss_0");
    EXPECT_TRUE(logged("no boss icon 7"));
    // The bad icon does not disturb the slots: 57 modulo 10 is 7, so seven are passed and the
    // eighth is current.
    EXPECT_EQ(slots(), "PPPPPPPCNN");
}

}  // namespace
