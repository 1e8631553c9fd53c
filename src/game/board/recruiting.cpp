/*
 * Turns a press on a buy button into a hero on the board, paid with coins or through a rewarded
 * video. A press plays its sound, moves the tutorial hints, looks for a free cell, then compares
 * the kind's saved price with the wallet. Coins lead straight to createPlayerOfKind, while a short
 * wallet only requests a video and creates no hero here. The CreateSuccess methods enter at that
 * same creation step without charging anything. UpdateStatusBuyPlayer applies the same price test
 * to the buttons.
 */
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hero_kinds.h"
#include "game/core/number_format.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/core/sound_manager.h"
#include "game/core/wallet_math.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {

struct KindShop {
    TYPEREWARDVIDEO purpose;
    const char* placement;
    bool countsVideo;  // adds to "CountVideoAdsPlayer" on the video route
};

KindShop shopOf(TYPE_PLAYER kind) {
    switch (kind) {
        case TYPE_PLAYER::ATK_FAR:
            return {TYPEREWARDVIDEO::GET_FAR, "GetFar", true};
        case TYPE_PLAYER::ATK_PHEP:
            return {TYPEREWARDVIDEO::GET_PHEP, "GetMage", false};
        case TYPE_PLAYER::ATK_NEAR: break;
    }
    // The near kind breaks out of the switch to reach this return, so a value outside the listed
    // kinds also gets the near entry.
    return {TYPEREWARDVIDEO::GET_NEAR, "GetNear", true};
}

// The price is compared before it is cut to whole coins: 50.5 is refused with 50 coins and
// accepted with 51. An exact match, such as 50 against 50, is enough.
bool affordable(float price, int64_t wallet) { return price <= static_cast<float>(wallet); }

}  // namespace

void GameManager::PressCreatePlayerNear() { pressCreate(TYPE_PLAYER::ATK_NEAR); }
void GameManager::PressCreatePlayerFar() { pressCreate(TYPE_PLAYER::ATK_FAR); }
void GameManager::PressCreatePhep() { pressCreate(TYPE_PLAYER::ATK_PHEP); }

void GameManager::pressCreate(TYPE_PLAYER kind) {
    eng::SettingsStore& p = prefs();
    switch (kind) {
        case TYPE_PLAYER::ATK_NEAR:
            playSoundIndexed(engine(), &SoundManager::PlayAudioNearByIndex, 0);
            if (p.getInt(keys::kTutorial, 0) == 0 && p.getInt(keys::kStepTutorial, 0) == 2) {
                eng::setActive(eng::refAt(listStepTutorial2, 0), false);
                eng::setActive(eng::refAt(listStepTutorial2, 1), true);
            }
            break;
        case TYPE_PLAYER::ATK_FAR:
            playSoundIndexed(engine(), &SoundManager::PlayAudioFarByIndex, 0);
            if (p.getInt(keys::kTutorial, 0) == 0) {
                eng::setActive(eng::refAt(listStepTutorial1, 0), false);
                eng::setActive(eng::refAt(listStepTutorial1, 1), true);
                // With step 1 saved, showTutorialHints shows neither first hint on a later load.
                p.setInt(keys::kStepTutorial, 1);
            }
            break;
        case TYPE_PLAYER::ATK_PHEP: playClick(engine()); break;
    }

    const std::optional<EntityPosPlayer> cell = GetPosPlayerCreate();
    if (!cell) return;  // a full board buys nothing and asks for no video
    const KindShop shop = shopOf(kind);
    const float price = readSavedAmount(engine(), heroKind(kind).priceKey, 50.0f);
    if (affordable(price, coinGame)) {
        SpendCoin(truncateCoins(price));
        createPlayerOfKind(kind, cell);
    } else {
        if (shop.countsVideo) p.setInt(keys::kCountVideoAdsPlayer, p.getInt(keys::kCountVideoAdsPlayer, 0) + 1);
        if (AdsManager* ads = ctx().adsManager.get()) {
            // The purpose is set before the ad is requested, so it is already in place when
            // ShowRewardedAd runs.
            ads->currentTYPEREWARDVIDEO = shop.purpose;
            ads->ShowRewardedAd(shop.placement);
        }
    }
    UpdateStatusBuyPlayer();
}

void GameManager::CreateSuccessPlayerNear(std::optional<EntityPosPlayer> e) { createPlayerOfKind(TYPE_PLAYER::ATK_NEAR, e); }
void GameManager::CreateSuccessPlayerFar(std::optional<EntityPosPlayer> e) { createPlayerOfKind(TYPE_PLAYER::ATK_FAR, e); }
void GameManager::CreateSuccessPlayerPhep(std::optional<EntityPosPlayer> e) { createPlayerOfKind(TYPE_PLAYER::ATK_PHEP, e); }

void GameManager::createPlayerOfKind(TYPE_PLAYER kind, std::optional<EntityPosPlayer> entity) {
    // The creation call returns nothing, so growth of listAllPlayer is the sign that a hero was
    // really spawned. Without this check a full board or a missing template could still record an
    // unlock.
    const size_t before = listAllPlayer.size();
    CreateSuccessPlayerFromTypeAndLevel(entity, kind, 0);
    if (listAllPlayer.size() == before || kind == TYPE_PLAYER::ATK_NEAR) return;
    // Only the first hero of a kind at level 0 opens the panel. First-run defaults save level 0
    // for near and far but not for the mage, so the first mage opens it and the second finds level
    // 0 already listed.
    if (isLevelUnlocked(kind, 0)) return;
    recordUnlockedLevel(kind, 0);
    openUnlockPanel(kind, 0);
}

void GameManager::CreateSuccessPlayerFromTypeAndLevel(std::optional<EntityPosPlayer> entity, TYPE_PLAYER typePlayer,
                                                      int indexLevel) {
    if (listAllPlayer.size() >= listPosContainerPlayer.size()) return;
    // An empty argument means the first free cell; a cell passed in is used as given.
    if (!entity) entity = GetPosPlayerCreate();
    if (!entity) return;
    if (!heroTemplate(typePlayer, indexLevel)) return;  // logged; nothing half-made
    const EntityInfoPlayer record{entity->indexColumn, entity->indexRow, typePlayer, indexLevel};
    listInfoPlayer.push_back(record);
    SaveInfoPlayer();
    spawnHeroOnCell(record);
}

void GameManager::UpdateStatusBuyPlayer() {
    for (size_t i = 0; i < kHeroKinds.size(); ++i) {
        const float price = readSavedAmount(engine(), kHeroKinds[i].priceKey, 50.0f);
        const bool canPay = affordable(price, coinGame);
        // The index i is shared by kHeroKinds and both button lists, so all three must keep the
        // same order. Shorter lists are tolerated.
        if (i < listCoinBuyPlayer.size()) {
            if (eng::UiText* t = listCoinBuyPlayer[i].get()) {
                if (canPay) t->text = game::FormatNumber(truncateCoins(price));
                t->object().setActive(canPay);
            }
        }
        if (i < listObjVideoAdsPlayer.size()) eng::setActive(listObjVideoAdsPlayer[i], !canPay);
    }
}

}  // namespace game
