#pragma once

// Scripts that leave the game in a scene worth drawing (front-end tests).

namespace frontend_test {

// Two warriors on the board, nothing moving.
inline const char* const kBoard =
    "seed 3\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set Tutorial int 1\n"
    "prefs-set ListContainerPlayer string 1,0,near,0_3,0,near,0\n"
    "load SceneGame\n"
    "wait 1\n";

// A fight a second in: heroes, enemies and shots.
inline const char* const kBattle =
    "seed 5\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set Tutorial int 1\n"
    "prefs-set TutorialSkill int 1\n"
    "prefs-set level int 6\n"
    "prefs-set ListContainerPlayer string 0,0,far,2_1,0,near,2_2,0,phep,1_3,0,near,2_4,0,far,2_1,1,near,1\n"
    "load SceneGame\n"
    "wait 1\n"
    "press PressFight\n"
    "wait 1\n";

}  // namespace frontend_test
