/*
 * Picks the one hint to draw and tells which objects to leave out because of it. drawnHint chooses
 * from the draw order, and its result is then passed to leftOutByHints for each object in
 * question.
 */
#include "engine/ui/ui_hint.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

// The nearest live hint at or above the object.
const UiHint* hintOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->parent().get()) {
        const UiHint* h = o->getComponent<UiHint>();
        if (h != nullptr && h->isActiveAndEnabled()) return h;
    }
    return nullptr;
}

}  // namespace

ObjectRef drawnHint(const UiSystem& ui) {
    ObjectRef drawn;
    for (const UiRect* rect : ui.drawOrder()) {
        const UiHint* h = rect->object().getComponent<UiHint>();
        if (h == nullptr || !h->isActiveAndEnabled()) continue;
        if (h->restsWhileWorldBusy && ui.worldBusy()) continue;
        // No early exit: later rects overwrite earlier ones, so the last in draw order wins.
        drawn = h->objectRef();
    }
    return drawn;
}

bool leftOutByHints(const SceneObject& object, const ObjectRef& drawn) {
    const UiHint* h = hintOf(object);
    // An object under no live hint is kept. When `drawn` is empty, everything under a live hint is
    // left out; with nested hints the nearest one decides.
    return h != nullptr && h->objectRef() != drawn;
}

}  // namespace eng
