/*
 * Offers a strong hero in return for watching rewarded videos. CheckIndexLevelPlayerOffer chooses
 * the level from what is unlocked and updates the offer buttons; tapping one copies its kind and
 * level into the panel and opens it. Each finished video reaches RewardClampOffer_VideoAds, which
 * either saves the progress or places the hero on a free cell. Progress is kept in the settings
 * store per hero kind, so it outlasts closing the panel.
 */
#include "game/board/player_offer.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hero_cards.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"
#include "game/services/rewarded_gate.h"

namespace game {

namespace {

// showCount writes the same total as literal text, so the two must change together.
constexpr int kVideosPerOffer = 2;
// Offers stay hidden until the melee or archer list reaches this level index.
constexpr int kFirstOfferedLevel = 3;

// The highest level in an unlocked list (the list keeps first-reached order);
// -1 for an empty list.
int highest(const std::vector<int>& levels) {
    return levels.empty() ? -1 : *std::max_element(levels.begin(), levels.end());
}

}  // namespace

void GameManager::CheckIndexLevelPlayerOffer() {
    const int hn = highest(listUnlockedPlayerNear);
    const int hf = highest(listUnlockedPlayerFar);
    if (hf < kFirstOfferedLevel && hn < kFirstOfferedLevel) {
        eng::setActive(listPlayerOffer, false);
        return;
    }
    // Both kinds share the higher level: melee at 4 and archer at 2 offers level 4 for each.
    const int offered = std::max(hf, hn);
    eng::SettingsStore& p = prefsOf(engine());
    // Reads 0 when no offer has been saved yet, which the test below treats as nothing to reset.
    // Going from 3 to 4 does reset, so a video watched for the old level does not count towards
    // the new one.
    const int previous = p.getInt(keys::kIndexLevelOffer, 0);
    // Progress resets only when the panel has been opened in this scene load.
    if (previous >= 1 && previous != offered) {
        if (IndexLvPlayerOfferPanel* panel = GameContext::of(engine()).offerPanel.get()) panel->ResetInfoClampVideo();
    }
    for (const eng::ObjectRef& offer : listPlayerOffer) {
        eng::SceneObject* o = offer.get();
        if (o == nullptr) continue;
        if (auto* btn = o->getComponent<BtnIndexPlayerOffer>()) {
            // Set before the load call, which shows the model matching this index.
            btn->indexLevel = offered;
            btn->LoadInfoIndexLevelOffer();
        }
        o->setActive(true);
    }
    // Written last, because the comparison above needs the previous value.
    p.setInt(keys::kIndexLevelOffer, offered);
}

// Shows exactly the model at indexLevel and hides the others; an index past the list hides them
// all.
void BtnIndexPlayerOffer::LoadInfoIndexLevelOffer() {
    for (size_t i = 0; i < listPlayer.size(); ++i) eng::setActive(listPlayer[i], static_cast<int>(i) == indexLevel);
}

void BtnIndexPlayerOffer::PressClickPlayerOffer() {
    playClick(engine());
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    // Found through the manager's object reference, since GameContext::offerPanel is not filled
    // until the panel's start has run.
    eng::SceneObject* panelObject = gm != nullptr ? gm->IndexLvPlayerOffer_Panel.get() : nullptr;
    auto* panel = panelObject != nullptr ? panelObject->getComponent<IndexLvPlayerOfferPanel>() : nullptr;
    if (panel == nullptr) {
        engine().log().info("hero offer tapped but the scene has no offer panel");
        return;
    }
    // Only melee and archer heroes are offered; any other kind opens the archer offer.
    panel->typePlayer = type_Player == TYPE_PLAYER::ATK_NEAR ? TYPE_PLAYER::ATK_NEAR : TYPE_PLAYER::ATK_FAR;
    panel->indexLevel = indexLevel;
    // Kind and level are set first because LoadData reads both, and the panel is shown only after
    // its contents are filled.
    panel->LoadData();
    panelObject->setActive(true);
}

void IndexLvPlayerOfferPanel::start() { GameContext::of(engine()).offerPanel = refAs<IndexLvPlayerOfferPanel>(); }

// Melee and archer progress use separate keys, so a video for one never advances the other.
const char* IndexLvPlayerOfferPanel::countKey() const {
    return typePlayer == TYPE_PLAYER::ATK_FAR ? keys::kCountVideoAdsOfferFar : keys::kCountVideoAdsOfferNear;
}

void IndexLvPlayerOfferPanel::showCount(int count) {
    if (eng::UiText* t = CountVideo_Txt.get()) t->text = "(" + std::to_string(count) + "/2)";
}

// Fills the panel from typePlayer and indexLevel. A missing table entry leaves the old portrait or
// name in place. Stars are lit up to and including the level: level 3 lights indexes 0 to 3, four
// stars if the list has that many.
void IndexLvPlayerOfferPanel::LoadData() {
    if (const UnlockHeroGame* tables = unlockedPlayerControl.get()) {
        const bool far = typePlayer == TYPE_PLAYER::ATK_FAR;
        const std::string* portrait =
            entryAt(far ? tables->listLogoPlayerFarImg : tables->listLogoPlayerNearImg, indexLevel);
        if (portrait != nullptr && LogoPlayer_Img) LogoPlayer_Img->sprite = *portrait;
        const std::string* name = entryAt(far ? tables->listNamePlayerFar : tables->listNamePlayerNear, indexLevel);
        if (name != nullptr && NamePlayer_Txt) NamePlayer_Txt->text = upperCase(*name);
    }
    showCount(prefsOf(engine()).getInt(countKey(), 0));
    // The offered level only rises within a scene load, so stars are only added.
    for (size_t i = 0; i < listStars.size() && static_cast<int>(i) <= indexLevel; ++i)
        eng::setActive(listStars[i], true);
}

void IndexLvPlayerOfferPanel::PressClampOffer_VideoAds() {
    playClick(engine());
    eng::SettingsStore& p = prefsOf(engine());
    // Counts taps on the video button, whether or not a video is finished; progress towards the
    // hero is counted separately in the reward step.
    p.setInt(keys::kCountVideoAdsPlayer, p.getInt(keys::kCountVideoAdsPlayer, 0) + 1);
    // The callback holds a component reference, so a reward arriving after the panel is gone does
    // nothing.
    const eng::ComponentRef<IndexLvPlayerOfferPanel> self = refAs<IndexLvPlayerOfferPanel>();
    rewardedGate(
        engine(), TYPEREWARDVIDEO::CLAMP_OFFER, "UnlockPlayer",
        [self] {
            if (IndexLvPlayerOfferPanel* panel = self.get()) panel->RewardClampOffer_VideoAds();
        },
        false);
}

void IndexLvPlayerOfferPanel::RewardClampOffer_VideoAds() {
    eng::SettingsStore& p = prefsOf(engine());
    // With 0 stored, the first video gives 1: it is saved and shown as (1/2). The next gives 2,
    // which goes on to place the hero.
    const int watched = p.getInt(countKey(), 0) + 1;
    if (watched < kVideosPerOffer) {
        p.setInt(countKey(), watched);
        showCount(watched);
        return;
    }
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    // A missing manager and a full board both give no cell, and are handled alike below. The cell
    // is found before the progress is spent.
    const std::optional<EntityPosPlayer> cell = gm != nullptr ? gm->GetPosPlayerCreate() : std::nullopt;
    if (!cell) {
        // No free cell: the hero cannot be placed, so the first video stays counted
        // and the panel stays open for another try.
        p.setInt(countKey(), kVideosPerOffer - 1);
        showCount(kVideosPerOffer - 1);
        engine().log().info("hero offer: the board is full; the offered hero waits for a free cell");
        return;
    }
    showCount(watched);
    gm->CreateSuccessPlayerFromTypeAndLevel(cell, typePlayer, indexLevel);
    // Starts the count again, so the same kind can be earned once more with two further videos.
    p.setInt(countKey(), 0);
    object().setActive(false);
}

// Saved progress is untouched, so reopening the panel continues from the same count.
void IndexLvPlayerOfferPanel::PressClose() {
    playClick(engine());
    object().setActive(false);
}

// Clears both kinds together, since they share one offered level.
void IndexLvPlayerOfferPanel::ResetInfoClampVideo() {
    eng::SettingsStore& p = prefsOf(engine());
    p.setInt(keys::kCountVideoAdsOfferNear, 0);
    p.setInt(keys::kCountVideoAdsOfferFar, 0);
    showCount(0);
}

void IndexLvPlayerOfferPanel::visitRefs(eng::RefVisitor& v) {
    v.visit(unlockedPlayerControl);
    v.visit(LogoPlayer_Img);
    v.visit(NamePlayer_Txt);
    for (eng::ObjectRef& star : listStars) v.visit(star);
    v.visit(CountVideo_Txt);
}

}  // namespace game
