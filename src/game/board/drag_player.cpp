#include "game/board/drag_player.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/pointer.h"
#include "engine/settings/settings_store.h"
#include "game/board/player_offer.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/core/saved_keys.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {

void setFloating(PlayerController& h, bool on) {
    if (eng::Animator* a = h.animator.get()) a->setBool("isFloating", on);
}

}  // namespace

void DragPlayer::start() { GameContext::of(engine()).dragPlayer = refAs<DragPlayer>(); }

void DragPlayer::visitRefs(eng::RefVisitor& v) {
    v.visit(target);
    v.visit(playerDel);
    v.visit(UnlockedPlayerPanel);
    v.visit(MainPanel);
}

void DragPlayer::update() {
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    if (gm == nullptr) return;
    if (gm->isStartFight) return;
    if (gm->IndexLvPlayerOffer_Panel && gm->IndexLvPlayerOffer_Panel->activeInHierarchy()) return;
    const eng::Pointer& pointer = engine().pointer();
    if (pointer.pressed()) press();
    if (pointer.released()) release();
    drag();
}

void DragPlayer::press() {
    const eng::ObjectRef hit = engine().pickWorld(engine().pointer().position());
    eng::SceneObject* o = hit.get();
    target = (o != nullptr && o->compareTag("Player")) ? hit : eng::ObjectRef();
    if (eng::SceneObject* t = target.get()) {
        tempPosPlayer = t->position();
        isMouseDragging = true;
        if (auto* h = t->getComponent<PlayerController>()) h->isSelected = true;
    }
    if (o == nullptr) return;
    if (o->compareTag("PlayerOffer")) {
        eng::SceneObject* parent = o->parent().get();
        if (auto* offer = parent != nullptr ? parent->getComponent<BtnIndexPlayerOffer>() : nullptr) {
            offer->PressClickPlayerOffer();
        }
    }
    if (o->compareTag("PlaneHeroAd")) {
        GameManager* gm = GameContext::of(engine()).gameManager.get();
        if (gm != nullptr && gm->IsNoAds) {
            RewardPlaneHero_VideoAds();
        } else if (AdsManager* ads = GameContext::of(engine()).adsManager.get()) {
            ads->currentTYPEREWARDVIDEO = TYPEREWARDVIDEO::PLANE_HERO_AD;
            ads->ShowRewardedAd("RV_PLANE_HERO_AD");
        }
    }
}

void DragPlayer::release() {
    eng::SceneObject* t = target.get();
    auto* h = t != nullptr && t->compareTag("Player") ? t->getComponent<PlayerController>() : nullptr;
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    if (h != nullptr) {
        setFloating(*h, false);
        resolveDrop(*h);  // may replace target with a freshly merged hero
        if (auto* now = target ? target->getComponent<PlayerController>() : nullptr) now->isSelected = false;
        if (gm != nullptr) gm->SaveInfoPlayer();
    }
    isMouseDragging = false;
    eng::SettingsStore& prefs = prefsOf(engine());
    if (gm != nullptr && prefs.getInt(keys::kTutorial, 0) == 0 && prefs.getInt(keys::kStepTutorial, 0) == 1 &&
        isTutorialStep1) {
        eng::setActive(eng::refAt(gm->listStepTutorial1, 1), false);
        eng::setActive(eng::refAt(gm->listStepTutorial1, 2), true);
    }
}

void DragPlayer::drag() {
    if (!isMouseDragging) return;
    eng::SceneObject* t = target.get();
    auto* h = t != nullptr && t->compareTag("Player") ? t->getComponent<PlayerController>() : nullptr;
    if (h == nullptr) return;
    const eng::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return;
    setFloating(*h, true);
    h->isSelected = true;
    IndexCurrentGrid = h->indexGridCurrent;
    const glm::vec3 current = t->position();
    const float depth = camera->worldToScreen(current).z;
    const glm::vec2 p = engine().pointer().position();
    glm::vec3 point = camera->screenToWorld(glm::vec3(p, depth));
    point.y = current.y;
    toDrag = point;
    t->setLocalPosition(toDrag);
}

void DragPlayer::waitHideEffectMerge(eng::ObjectRef hero) {
    runAfter(1.0, [hero] {
        eng::SceneObject* o = hero.get();
        auto* h = o != nullptr ? o->getComponent<PlayerController>() : nullptr;
        if (h != nullptr && h->EffectMerge) h->EffectMerge->setActive(false);
    });
}

}  // namespace game
