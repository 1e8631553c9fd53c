/*
 * Builds the duel's interface and stores the pieces in GameManager fields, through which the rest
 * of the game shows and updates them. The button and name labels go under the main panel, while
 * the three panels go under its parent, the canvas. Most pieces start hidden, and value texts
 * start empty or with a placeholder, because the layout is settled here and the contents come
 * later. The main panel, the unlock level and the nickname service have to be in place before
 * buildDuelObjects runs, since they are read during the build.
 */
#include "game/scenes/build_duel.h"

#include <string>

#include "engine/core/scene_object.h"
#include "game/core/game_manager.h"
#include "game/features/popup_internet_check.h"
#include "game/levels/duel_find_hero.h"
#include "game/levels/duel_nicknames.h"
#include "game/levels/duel_unlock_panel.h"
#include "game/scenes/ui_builder.h"

// The duel's objects in the game scene: the duel button on the main panel, the
// unlock panel, the matchmaking panel, the no-connection popup and the two name
// labels of a duel load. Every caption speaks of a rival team, never of a person.
namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kPale{0.85f, 0.9f, 1.0f, 1.0f};
// Heights below are measured from these anchors: a y of -50 from kTop is 50 below the parent's top
// edge, and a y of 60 from kBottom is 60 above its bottom edge.
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};

// Hands back the same object, so a piece can be built, hidden and stored in one expression.
eng::ObjectRef hidden(eng::ObjectRef o) {
    o->setActive(false);
    return o;
}

// Gives an empty ref when there is no main panel, instead of dereferencing null.
eng::ObjectRef canvasOf(const GameManager& gm) {
    eng::SceneObject* main = gm.MainPanel.get();
    return main != nullptr ? main->parent() : eng::ObjectRef();
}

// The duel button at the top right, below the level strip, over its highlight.
// Its locked caption and the pointing hand are its children; the button and the
// highlight are board controls, hidden at Fight.
void buildDuelButton(eng::Engine& engine, GameManager& gm) {
    const eng::ComponentRef<GameManager> g = gm.refAs<GameManager>();
    const Place place = Place::at({1, 1}, {-62, -200}, {104, 104});
    // A copy with the same anchor and offset but a larger size: 150 against 104 lets the glow show
    // 23 beyond the button on every side.
    Place glowPlace = place;
    glowPlace.size = {150, 150};
    gm.EffectPVP = hidden(ui::image(engine, "EffectPVP", gm.MainPanel, glowPlace, "star", kGold));
    // The glow reaches past the button, so it must not catch taps itself. The hand below gets the
    // same setting because it lies over the button's corner.
    if (auto* glow = gm.EffectPVP->getComponent<eng::UiImage>()) glow->raycastTarget = false;
    // The highlight has to be created before the button, so that the button is drawn over it.
    eng::ObjectRef button = ui::button(engine, "PressPVP", gm.MainPanel, place, "button_blue", "", [g] {
        if (GameManager* m = g.get()) m->PressPVP();
    });
    ui::image(engine, "Icon", button, Place::at(kCentre, {0, 10}, {60, 60}), "weapon_near");
    ui::text(engine, "Label", button, Place::at(kBottom, {0, 14}, {100, 26}), "DUEL", 22);
    // The level is read once, here: a levelUnlockPVP of 10 gives "LEVEL 10", and a later change to
    // the field does not reach this text by itself.
    gm.UnlockPVP_Txt = ui::textRef(ui::text(engine, "UnlockPVP_Txt", button, Place::at(kBottom, {0, -16}, {140, 26}),
                                            "LEVEL " + std::to_string(gm.levelUnlockPVP), 20, kGold));
    gm.HandTutorialPVP =
        hidden(ui::image(engine, "HandTutorialPVP", button, Place::at({0, 0}, {-10, 10}, {56, 56}), "hand"));
    if (auto* hand = gm.HandTutorialPVP->getComponent<eng::UiImage>()) hand->raycastTarget = false;
    if (auto* b = button->getComponent<eng::UiButton>()) b->interactable = false;  // the start-up decides
    gm.PVP_Btn = ui::buttonRef(button);
    // Both need an entry because they are siblings under the main panel. The hand, icon and
    // captions are children of the button and go with it.
    gm.listObjectButton.push_back(gm.EffectPVP);
    gm.listObjectButton.push_back(button);
}

// The two buttons report to different components: the video button to GameManager, which owns the
// unlocking, and LATER to the UnlockModeOnline on this panel.
void buildUnlockPanel(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas) {
    eng::ObjectRef panel = ui::panel(engine, "PanelUnlockPVP", canvas, {460, 560});
    eng::ObjectRef window = panel->findChild("Window");
    const eng::ComponentRef<UnlockModeOnline> self = panel->addComponent<UnlockModeOnline>().refAs<UnlockModeOnline>();
    const eng::ComponentRef<GameManager> g = gm.refAs<GameManager>();

    ui::text(engine, "Title", window, Place::at(kTop, {0, -50}, {400, 52}), "DUEL MODE", 44, kGold);
    ui::image(engine, "Icon", window, Place::at(kTop, {0, -170}, {150, 150}), "weapon_near");
    ui::text(engine, "Text", window, Place::at(kTop, {0, -300}, {400, 90}),
             "Send your board against rival teams.\nEvery fifth win climbs the ranking.", 24);
    eng::ObjectRef video = ui::button(engine, "PressUnlockPVP_VideoAds", window,
                                      Place::at(kBottom, {0, 150}, {300, 96}), "button_video", "", [g] {
                                          if (GameManager* m = g.get()) m->PressUnlockPVP_VideoAds();
                                      });
    ui::image(engine, "VideoIcon", video, Place::at({0, 0.5f}, {50, 0}, {52, 40}), "icon_video");
    ui::text(engine, "Label", video, Place::at(kCentre, {30, 0}, {190, 50}), "UNLOCK", 36);
    ui::closesPanel(panel, ui::button(engine, "PressCloseUnlockPVP", window, Place::at(kBottom, {0, 56}, {220, 60}),
                                      "button_close", "LATER", [self] {
                                          if (UnlockModeOnline* u = self.get()) u->PressClose();
                                      }));
    gm.PanelUnlockPVP = hidden(panel);
}

// A caption over a value ("RANK" above "130"), centred at `at` from the window's top.
eng::ComponentRef<eng::UiText> captioned(eng::Engine& engine, const std::string& name, eng::ObjectRef parent,
                                         glm::vec2 at, float width, const std::string& caption) {
    // The box takes the "_Box" suffix so that the plain name stays with the value text, which is
    // also what the returned ref points to. In the height of 70, the caption fills the top 24 and
    // the value spans 2 to 38 from the bottom, leaving 8 between them.
    eng::ObjectRef box = ui::element(engine, name + "_Box", parent, Place::at(kTop, at, {width, 70}));
    ui::text(engine, "Caption", box, Place::at(kTop, {0, -12}, {width, 24}), caption, 18, kPale);
    return ui::textRef(ui::text(engine, name, box, Place::at(kBottom, {0, 20}, {width, 36}), "", 30));
}

// Rows are added in place order, and a name and a score are pushed for each, so index k - 1 in
// listName_Txt and listScore_Txt means the same row. Both texts stay blank until the component
// fills them.
void buildLeaderboard(eng::Engine& engine, FindHeroPlayOnline& find, eng::ObjectRef window) {
    ui::text(engine, "LeaderboardTitle", window, Place::at(kTop, {0, -112}, {400, 32}), "LEADERBOARD", 26, kGold);
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        // Place 1 sits at -150 and place 5 at -310. Rows are 36 high with a step of 40, which
        // leaves 4 between them.
        const float y = -150.0f - 40.0f * static_cast<float>(k - 1);
        eng::ObjectRef row = ui::image(engine, "LeaderRow_" + n, window, Place::at(kTop, {0, y}, {420, 36}), "pill");
        ui::text(engine, "Place", row, Place::at({0, 0.5f}, {30, 0}, {50, 32}), "#" + n, 24, kGold);
        auto nameText = ui::text(engine, "LeaderName_" + n, row, Place::at(kCentre, {-20, 0}, {220, 32}), "", 24);
        // Left-aligned so that names of different lengths start at the same x.
        nameText->getComponent<eng::UiText>()->align = eng::TextAlign::Left;
        find.listName_Txt.push_back(ui::textRef(nameText));
        find.listScore_Txt.push_back(
            ui::textRef(ui::text(engine, "LeaderScore_" + n, row, Place::at({1, 0.5f}, {-50, 0}, {90, 32}), "", 24)));
    }
}

// No button is built in this panel, unlike the other two, so closing it is up to the code that
// holds gm.FindUserPVPPanel.
void buildMatchmakingPanel(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas) {
    eng::ObjectRef panel = ui::panel(engine, "FindUserPVPPanel", canvas, {480, 760});
    eng::ObjectRef window = panel->findChild("Window");
    auto& find = panel->addComponent<FindHeroPlayOnline>();
    // Without the service, nicknameTable keeps whatever the component started with. A service
    // registered after this point is not picked up here.
    if (const DuelNicknames* pool = engine.service<DuelNicknames>()) find.nicknameTable = pool->names;

    ui::text(engine, "Title", window, Place::at(kTop, {0, -50}, {420, 56}), "DUEL", 48, kGold);
    buildLeaderboard(engine, find, window);

    // The player's side and the rival team's side.
    ui::text(engine, "You", window, Place::at(kTop, {-120, -360}, {180, 34}), "YOU", 30);
    // Two boxes 90 wide, centred at -165 and -75, meet at -120, which is where "YOU" is centred
    // above them.
    find.RankPlayer_Txt = captioned(engine, "RankPlayer_Txt", window, {-165, -420}, 90, "RANK");
    find.ScorePlayer_Txt = captioned(engine, "ScorePlayer_Txt", window, {-75, -420}, 90, "SCORE");
    ui::text(engine, "Versus", window, Place::at(kTop, {0, -410}, {60, 40}), "VS", 34, kGold);
    ui::text(engine, "Rival", window, Place::at(kTop, {120, -360}, {200, 34}), "RIVAL TEAM", 26);
    // Shows "?" until a rival team has been drawn.
    find.NamePlayer1_Txt = ui::textRef(
        ui::text(engine, "NamePlayer1_Txt", window, Place::at(kTop, {120, -400}, {200, 36}), "?", 28, kGold));
    // This is the rival's rank, shown under the rival's name. The player's own rank appears in
    // RankPlayer_Txt and again in RankFindPlayer_Txt below.
    find.EnemyFindPlayer_Txt = captioned(engine, "EnemyFindPlayer_Txt", window, {120, -460}, 120, "RANK");

    find.RankFindPlayer_Txt = captioned(engine, "RankFindPlayer_Txt", window, {0, -545}, 200, "YOUR RANK");
    ui::text(engine, "Drawing", window, Place::at(kTop, {0, -610}, {420, 30}), "Drawing a rival team...", 22, kPale);
    find.NumberCountDownTime_Txt = ui::textRef(
        ui::text(engine, "NumberCountDownTime_Txt", window, Place::at(kBottom, {0, 70}, {360, 80}), "10", 56, kGold));
    gm.FindUserPVPPanel = hidden(panel);
}

// The popup carries its own component, so OK is handled by PopupInternetCheck and not by
// GameManager.
void buildInternetPopup(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas) {
    eng::ObjectRef panel = ui::panel(engine, "CheckInternet_Panel", canvas, {440, 420});
    eng::ObjectRef window = panel->findChild("Window");
    const eng::ComponentRef<PopupInternetCheck> self =
        panel->addComponent<PopupInternetCheck>().refAs<PopupInternetCheck>();
    ui::text(engine, "Title", window, Place::at(kTop, {0, -56}, {400, 52}), "NO CONNECTION", 40, kGold);
    ui::text(engine, "Text", window, Place::at(kCentre, {0, 20}, {380, 110}),
             "Duels need a network connection.\nConnect and press the duel button again.", 24);
    ui::closesPanel(panel, ui::button(engine, "PressCloseInternet", window, Place::at(kBottom, {0, 60}, {220, 64}),
                                      "button_ok", "OK", [self] {
                                          if (PopupInternetCheck* p = self.get()) p->PressCloseAlert();
                                      }));
    gm.CheckInternet_Panel = hidden(panel);
}

// Below the coins, where the level strip sits in a normal level: "Player", "VS", the rival's name.
void buildDuelLabels(eng::Engine& engine, GameManager& gm) {
    const char* names[] = {"NamePlayer1", "NamePlayer2"};
    for (int i = 0; i < 2; ++i) {
        // Boxes 210 wide at -135 and +135 end at -30 and +30, exactly the 60 that "VS" takes up in
        // the middle.
        const float x = i == 0 ? -135.0f : 135.0f;
        eng::ObjectRef pill = ui::image(engine, std::string(names[i]) + "_Box", gm.MainPanel,
                                        Place::at(kTop, {x, -105}, {210, 50}), "pill");
        ui::text(engine, names[i], pill, Place::fill(4.0f), "", 26, i == 0 ? kPale : kGold);
        // The box goes into the list, not the text, so showing or hiding an entry covers the pill
        // and the name inside it. This loop appends the player's box, then the rival's, and "VS"
        // follows them; keep that order for code that uses positions.
        gm.listObjectPVP.push_back(hidden(pill));
    }
    gm.listObjectPVP.push_back(
        hidden(ui::text(engine, "NameVersus", gm.MainPanel, Place::at(kTop, {0, -105}, {60, 50}), "VS", 30, kGold)));
}

}  // namespace

// The canvas is looked up once and shared by the three panels, which makes them siblings of the
// main panel and not part of it.
void buildDuelObjects(eng::Engine& engine, GameManager& gm) {
    const eng::ObjectRef canvas = canvasOf(gm);
    buildDuelButton(engine, gm);
    buildDuelLabels(engine, gm);
    buildUnlockPanel(engine, gm, canvas);
    buildMatchmakingPanel(engine, gm, canvas);
    buildInternetPopup(engine, gm, canvas);
}

}  // namespace game
