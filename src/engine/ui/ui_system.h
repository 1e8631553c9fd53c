#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object_ref.h"

namespace eng {

class Engine;
class SceneObject;
class UiRect;
class UiButton;
class UiPanel;
class UiTrigger2D;
class UiBackAction;
class LineRenderer;

// What the back key did (UiSystem::back).
enum class BackResult {
    ClosedPanel,  // pressed the topmost panel's close button
    PanelKept,    // the topmost panel has no close button that can be pressed now
    ScreenBack,   // no panel was open: the screen's back action ran
    Nothing,      // no panel and no back action
};

// How the reference resolution is scaled to the screen.
enum class CanvasMatch {
    Width,   // canvas width = reference width; height follows the screen's aspect (default, portrait phones)
    Height,  // canvas height = reference height; width follows the aspect
    Fit,     // the whole reference area stays visible; the longer side grows
};

// The canvas, the UI elements on it, pointer clicks and 2-D trigger overlaps.
//
// Draw order is tree order: roots in creation order, each parent before its
// children, siblings in order. Later in tree order is drawn on top, and the topmost
// button or panel under the pointer takes the pointer.
//
// A UI element is live while its UiRect is active and enabled (never inside a
// template); its button, panel, image or trigger each also has to be active and enabled.
class UiSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // --- canvas --------------------------------------------------------------
    glm::vec2 referenceResolution() const { return reference_; }
    // Non-positive sizes are refused with a log line.
    void setReferenceResolution(glm::vec2 canvasUnits);
    CanvasMatch canvasMatch() const { return match_; }
    void setCanvasMatch(CanvasMatch match) { match_ = match; }
    // Screen pixels per canvas unit, from engine().screenSize().
    float canvasScale() const;
    // The whole screen in canvas units (the root elements' parent rectangle).
    glm::vec2 canvasSize() const;
    // Canvas: origin bottom-left, y up. Screen: pixels, origin top-left, y down.
    glm::vec2 canvasToScreen(glm::vec2 canvas) const;
    glm::vec2 screenToCanvas(glm::vec2 screen) const;

    // --- for the renderer ----------------------------------------------------
    // Live elements, bottom to top.
    std::vector<UiRect*> drawOrder() const;
    // Live line renderers, in creation order.
    std::vector<LineRenderer*> lines() const;
    // The button the held pointer went down on (for a pressed look); empty otherwise.
    ObjectRef pressedButton() const;
    // Set by the layers above while the world plays out on its own (no input for it):
    // the hints that rest meanwhile are not drawn (UiHint).
    void setWorldBusy(bool busy) { worldBusy_ = busy; }
    bool worldBusy() const { return worldBusy_; }

    // --- pointer -------------------------------------------------------------
    // Input phase, after the pointer latched this frame's events: a click fires
    // when the pointer is released over the same button it went down on (a press
    // and a release in one frame included). Only the topmost button or panel under
    // the pointer counts: a panel drawn above a button, or a non-interactable
    // button on top, swallows the press. The pointer keeps one position per frame,
    // so a press and release within one frame are both taken at the release point.
    void handlePointer();
    // Clicks a button from a script: its onClick runs when the object has a UiButton
    // that is live and interactable; false otherwise. Panels do not matter here.
    bool click(SceneObject& button);
    // The button a click at this point would reach; empty when none.
    ObjectRef buttonAt(glm::vec2 screen) const;
    // Forgets the press in progress: its release clicks nothing (a front end that
    // finds the button changed under the finger since the press went down).
    void cancelPress() { pressed_.reset(); }
    // The topmost live panel; null when none is open.
    UiPanel* topPanel() const;
    // The back key: the topmost open panel is closed through its own close button
    // (UiPanel::closeButton, clicked as a script press would), so whatever a tap on
    // it does happens; a panel without one is left alone. With no panel open the
    // first live UiBackAction runs.
    BackResult back();
    // True when a live panel or button covers the pointer's current position.
    bool pointerOverUi() const;
    // True when a live panel or button covers this point (the world behind is not picked).
    bool blocksWorldPick(glm::vec2 screen) const;
    // Live elements under the point with a button, a panel or a raycastTarget image,
    // topmost first.
    std::vector<ObjectRef> raycastAll(glm::vec2 screen) const;

    // --- 2-D triggers --------------------------------------------------------
    // Physics phase: overlaps between live UiTrigger2D volumes. Pairs are visited in
    // creation order (first volume, then second); for each pair the first volume's
    // components hear about the second, then the second's about the first. Enter on
    // the first step of an overlap, Stay on each later one, Exit when it ends.
    void step();

private:
    friend class UiRect;
    friend class UiButton;
    friend class UiPanel;
    friend class UiTrigger2D;
    friend class UiBackAction;
    friend class LineRenderer;

    enum class Contact { Enter, Stay, Exit };
    using PairKey = std::pair<uint64_t, uint64_t>;  // component ids, older first
    struct PairState {
        ComponentRefBase first;
        ComponentRefBase second;
        // Which side has heard Enter, so each side that did hears Exit.
        bool firstKnows = false;
        bool secondKnows = false;
    };

    template <typename T>
    static void unregister(std::vector<T*>& list, T* item);

    UiButton* buttonComponentAt(glm::vec2 screen) const;
    bool coveredByBlocker(glm::vec2 screen) const;
    void press(glm::vec2 screen);
    void release(glm::vec2 screen);
    static void fire(UiButton& button);
    // A panel went out of sight: the live buttons within its rectangle count as just shown.
    void panelClosed(const UiPanel& panel);

    // A volume switched off or removed: every overlap it had ends now.
    void endOverlaps(UiTrigger2D& trigger, bool notify);
    void deliver(const ComponentRefBase& receiver, const ComponentRefBase& other, Contact contact);

    Engine& engine_;
    glm::vec2 reference_{540.0f, 960.0f};
    CanvasMatch match_ = CanvasMatch::Width;

    // Attach order; entries leave in onDetach.
    std::vector<UiRect*> rects_;
    std::vector<UiButton*> buttons_;
    std::vector<UiPanel*> panels_;
    std::vector<UiTrigger2D*> triggers_;
    std::vector<LineRenderer*> lines_;
    std::vector<UiBackAction*> backActions_;

    ComponentRefBase pressed_;            // button the pointer went down on
    bool worldBusy_ = false;
    std::map<PairKey, PairState> pairs_;  // ordered like the pair loop
};

template <typename T>
void UiSystem::unregister(std::vector<T*>& list, T* item) {
    // Each is listed once; a scene's teardown removes them roughly in the order they came.
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace eng
