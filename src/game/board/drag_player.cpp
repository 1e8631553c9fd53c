#include "game/board/drag_player.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics_world.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_system.h"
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

// The first volume under the pointer, passing through the cells' drop volumes: they
// only tell where a dragged hero is, and a press on a cell does nothing, so they must
// not hide the hero standing in them (its feet sit inside its cell's volume).
eng::ObjectRef pickUnderPointer(eng::Engine& engine) {
    const glm::vec2 screen = engine.pointer().position();
    if (engine.ui().blocksWorldPick(screen)) return {};
    const eng::Camera* camera = engine.mainCamera();
    if (camera == nullptr) return {};
    for (const eng::RaycastHit& hit : engine.physics().raycastAll(camera->screenPointToRay(screen))) {
        const eng::SceneObject* o = hit.object.get();
        if (o != nullptr && !o->compareTag("Grid")) return hit.object;
    }
    return {};
}

// A pointer ray must come down at least this steeply to meet the board's ground.
constexpr float kLeastDescent = 1e-3f;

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
    const eng::ObjectRef hit = pickUnderPointer(engine());
    eng::SceneObject* o = hit.get();
    target = (o != nullptr && o->compareTag("Player")) ? hit : eng::ObjectRef();
    if (eng::SceneObject* t = target.get()) {
        tempPosPlayer = t->position();
        isMouseDragging = true;
        pressScreen_ = engine().pointer().position();
        followsPointer_ = false;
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
    // The hero follows the point of the board's ground under the pointer, at its own
    // height: so the cell it overlaps, the one that lights, is the cell drawn under
    // the finger, and the lifted hero shows just above the fingertip.
    const glm::vec2 screen = engine().pointer().position();
    if (!followsPointer_ && glm::distance(screen, pressScreen_) <= kTapSlop) return;
    followsPointer_ = true;
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    const float ground = gm != nullptr ? gm->object().position().y : 0.0f;
    const eng::Ray ray = camera->screenPointToRay(screen);
    if (!(ray.direction.y < -kLeastDescent)) return;  // at or above the horizon: the hero stays
    glm::vec3 point = ray.origin + ray.direction * ((ground - ray.origin.y) / ray.direction.y);
    point.y = t->position().y;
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
