/*
 * Turns a drawn line into one fused hero. Each frame, update links the hero under the pointer,
 * then handles press and release, then extends the visible line to the newest hero. A release with
 * two or more living heroes goes to fuse, which spawns the result, removes the linked heroes and
 * schedules the start of the fight. isLinkPlayer is set once a template is found and stops further
 * updates, while isMousePressed and drawPoints live only for one gesture.
 */
#include "game/board/link_player_control.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/line_renderer.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

// The identity rotation; glm takes w first.
const glm::quat kFacingAhead{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void LinkPlayerControl::visitRefs(eng::RefVisitor& v) {
    v.visit(lineRenderer);
    for (eng::ObjectRef& r : drawPoints) v.visit(r);
}

// The order of link, press, release and draw matters: each step relies on the state left by the
// one before it.
void LinkPlayerControl::update() {
    if (isLinkPlayer) return;
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    if (gm == nullptr) return;
    const eng::Pointer& pointer = engine().pointer();

    // The hero under the pointer joins the line only while linking, so the one
    // pressed on is linked from the next frame.
    linkUnderPointer();
    if (pointer.pressed()) {
        isMousePressed = true;
        // Only the visible line is emptied here; drawPoints was already cleared by the previous
        // release.
        clearLine();
    }
    // A tap (down and up latched in one frame) is a press and a release: checking
    // the release after the press keeps the line from linking with the finger up.
    if (pointer.released()) {
        release(*gm);
        if (isLinkPlayer) return;
    }

    // Counted after the release step, which empties drawPoints, so no vertex is drawn for a
    // finished gesture.
    const int n = static_cast<int>(drawPoints.size());
    if (isMousePressed && n >= 1) {
        // linkUnderPointer adds at most one hero per frame, which is why writing just the last
        // vertex is enough. That vertex is rewritten each frame until another hero joins.
        eng::LineRenderer* line = lineRenderer.get();
        const eng::SceneObject* last = drawPoints.back().get();
        if (line != nullptr && last != nullptr) {
            // Earlier vertices keep where they were put, so the line runs through the
            // heroes in linking order.
            line->setPositionCount(n);
            const glm::vec3 p = last->position();
            line->setPosition(n - 1, {p.x, kLineHeight, p.z});
        }
    }
}

// Skips anything that is not a tagged hero with a PlayerController, so crossing empty ground
// neither adds a point nor breaks the line.
void LinkPlayerControl::linkUnderPointer() {
    if (!isMousePressed) return;
    const eng::ObjectRef hit = engine().pickWorld(engine().pointer().position(), kPickDistance);
    eng::SceneObject* o = hit.get();
    if (o == nullptr || !o->compareTag("Player") || o->getComponent<PlayerController>() == nullptr) return;
    // Passing over a linked hero again changes nothing. The fused level depends on this, as it is
    // computed from the number of points.
    if (std::find(drawPoints.begin(), drawPoints.end(), hit) == drawPoints.end()) drawPoints.push_back(hit);
}

void LinkPlayerControl::release(GameManager& gm) {
    // Heroes destroyed during the gesture must go first: they would raise the level, and fuse
    // dereferences the middle entry without a test.
    std::erase_if(drawPoints, [](const eng::ObjectRef& r) { return !r; });
    if (drawPoints.size() >= 2) fuse(gm);
    // Reset whether or not a fusion happened, so a line that was too short or refused can be drawn
    // again.
    isMousePressed = false;
    drawPoints.clear();
    clearLine();
}

void LinkPlayerControl::fuse(GameManager& gm) {
    const int n = static_cast<int>(drawPoints.size());
    // Two heroes give level 1, three give level 2, and so on.
    int level = n - 1;
    // An empty template list makes this -1; level then drops to -1 as well and the missing
    // template ends the fusion below.
    const int top = static_cast<int>(gm.listPlayerNear.size()) - 1;
    if (level > top) {
        // The bonus patterns never hold more heroes than there are levels.
        engine().log().error("a line through " + std::to_string(n) + " heroes asks for melee level " +
                             std::to_string(level) + "; the scene's top template is " + std::to_string(top));
        level = top;
    }
    const eng::ObjectRef templ = level >= 0 ? gm.heroTemplate(TYPE_PLAYER::ATK_NEAR, level) : eng::ObjectRef();
    if (!templ) {
        engine().log().error("the bonus scene has no melee hero template to fuse into; the line is dropped");
        return;
    }

    // Set only after a template is found, so the early return above leaves the player free to draw
    // another line.
    isLinkPlayer = true;
    // Integer division picks the middle: index 1 of three heroes, index 2 of four. The position is
    // read before the linked heroes are destroyed.
    const glm::vec3 middle = drawPoints[static_cast<size_t>(n / 2)]->position();
    const eng::ObjectRef fused = engine().spawn(templ, middle, kFacingAhead);
    if (auto* pc = fused->getComponent<PlayerController>()) {
        // Kind and level must be in place before LoadPlayer, which uses them to look up health and
        // scale.
        pc->typePlayer = TYPE_PLAYER::ATK_NEAR;
        pc->indexLevel = level;
        pc->indexColumn = 2;
        pc->indexRow = 2;
        pc->LoadPlayer();
        eng::setActive(pc->EffectMerge, true);
    }
    fused->setParent(gm.ParentListPlayer, true);
    gm.listAllPlayer.push_back(fused);
    playSound(engine(), &SoundManager::MergePlayerAudioBtn);
    waitHideEffectMerge(fused);

    // Each linked hero leaves listAllPlayer before it is destroyed, so the list used when the
    // fight starts holds the fused hero in their place.
    for (const eng::ObjectRef& hero : drawPoints) {
        std::erase(gm.listAllPlayer, hero);
        engine().destroy(hero);
    }

    eng::SettingsStore& prefs = gm.prefs();
    // The hint is hidden and marked as done on the first successful chain; later ones skip this.
    if (prefs.getInt(keys::kTutorialBonusLv, 0) == 0) {
        eng::setActive(gm.Tutorial_BonusLv, false);
        prefs.setInt(keys::kTutorialBonusLv, 1);
    }
}

void LinkPlayerControl::clearLine() {
    if (eng::LineRenderer* line = lineRenderer.get()) line->setPositionCount(0);
}

void LinkPlayerControl::waitHideEffectMerge(eng::ObjectRef hero) {
    // Holds a reference rather than a pointer, because the hero may be gone when the delay ends.
    // The fight starts even then.
    runAfter(kFightDelay, [this, hero] {
        eng::SceneObject* o = hero.get();
        const auto* pc = o != nullptr ? o->getComponent<PlayerController>() : nullptr;
        if (pc != nullptr && pc->EffectMerge) pc->EffectMerge->setActive(false);
        GameManager* gm = GameContext::of(engine()).gameManager.get();
        if (gm == nullptr) return;
        gm->startFight();
        for (const eng::ObjectRef& unit : gm->listAllPlayer) {
            eng::SceneObject* u = unit.get();
            if (u == nullptr) continue;
            u->setRotation(kFacingAhead);
            const auto* up = u->getComponent<PlayerController>();
            // Heroes without a label are still turned; only the tilt is skipped.
            if (eng::TextMesh* label = up != nullptr ? up->LinkPlayer_Txt.get() : nullptr) {
                label->object().setLocalEulerAngles({11.2f, 0.0f, 0.0f});
            }
        }
    });
}

}  // namespace game
