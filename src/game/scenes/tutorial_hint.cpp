#include "game/scenes/tutorial_hint.h"

#include <algorithm>
#include <array>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/core/constance_game.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"

namespace game {

namespace {

constexpr float kEdgeMargin = 8.0f;  // canvas units kept clear along the canvas's sides
// Between the target's top and the words: tight over a button (the strip up to the
// next button is narrow), clear of a cell's frame or a hero's bar.
constexpr float kWordsGapButton = 1.0f;
constexpr float kWordsGapWorld = 6.0f;
// A cell's ground as drawn: half its mesh in the cell's own space.
constexpr glm::vec2 kCellHalf{0.0925f, 0.155f};
// A hero's bar and level sit this high over its origin, in its own scale.
constexpr float kHeroTop = 0.95f;

// Projects world points onto the canvas through the main camera as it stands now,
// its pose and projection worked out once for the several points of one hint.
class CanvasView {
public:
    explicit CanvasView(eng::Engine& engine) : engine_(engine) {
        const eng::Camera* camera = engine.mainCamera();
        if (camera == nullptr) return;
        view_ = camera->perspective();
        nearClip_ = camera->nearClip;
        ready_ = true;
    }
    // The point on the canvas where a world point is drawn; false behind the camera.
    bool toCanvas(glm::vec3 world, glm::vec2& canvas) const {
        if (!ready_) return false;
        const glm::vec3 s = view_.worldToScreen(world);
        if (s.z <= nearClip_) return false;
        canvas = engine_.ui().screenToCanvas({s.x, s.y});
        return true;
    }

private:
    eng::Engine& engine_;
    eng::Perspective view_;
    float nearClip_ = 0.0f;
    bool ready_ = false;
};

eng::UiRect* rectOf(eng::SceneObject& parent, const char* child) {
    eng::SceneObject* c = parent.findChild(child).get();
    return c != nullptr ? c->getComponent<eng::UiRect>() : nullptr;
}

// A warrior that has a twin (same level, below the top) on the board, the one on
// the row furthest back: nothing stands behind it to hide under the words.
const eng::SceneObject* twinWarrior(const GameManager& gm) {
    const eng::SceneObject* best = nullptr;
    int bestRow = -1;
    for (const eng::ObjectRef& a : gm.listAllPlayer) {
        const auto* pa = a ? a->getComponent<PlayerController>() : nullptr;
        if (pa == nullptr || pa->typePlayer != TYPE_PLAYER::ATK_NEAR) continue;
        if (pa->indexLevel >= ConstanceGame::NUMBER_PLAYER - 1) continue;
        const bool twin = std::any_of(gm.listAllPlayer.begin(), gm.listAllPlayer.end(), [&](const eng::ObjectRef& b) {
            const auto* pb = b ? b->getComponent<PlayerController>() : nullptr;
            return pb != nullptr && pb != pa && pb->typePlayer == pa->typePlayer && pb->indexLevel == pa->indexLevel;
        });
        if (twin && pa->indexRow > bestRow) {
            best = a.get();
            bestRow = pa->indexRow;
        }
    }
    return best;
}

}  // namespace

void TutorialHint::onEnable() { place(); }

void TutorialHint::lateUpdate() { place(); }

bool TutorialHint::find(Spot& spot) const {
    eng::Engine& e = engine();
    const GameManager* gm = GameContext::of(e).gameManager.get();
    switch (aim) {
        case Aim::Button: {
            const eng::SceneObject* main = gm != nullptr ? gm->MainPanel.get() : nullptr;
            const eng::SceneObject* b = main != nullptr ? main->findChild(buttonName).get() : nullptr;
            const eng::UiRect* r = b != nullptr ? b->getComponent<eng::UiRect>() : nullptr;
            if (r == nullptr) return false;
            const eng::Rect c = r->canvasRect();
            spot.tip = c.min() + buttonSpot * c.size();
            spot.above = c.y + c.height;
            spot.wordsX = c.x + c.width * 0.5f;
            return true;
        }
        case Aim::Cell: {
            if (gm == nullptr || cell.x < 0 || cell.x >= static_cast<int>(gm->GameGrid.size())) return false;
            const auto& column = gm->GameGrid[static_cast<size_t>(cell.x)];
            if (cell.y < 0 || cell.y >= static_cast<int>(column.size())) return false;
            const eng::SceneObject* c = column[static_cast<size_t>(cell.y)].get();
            if (c == nullptr) return false;
            const glm::mat4 toWorld = c->localToWorld();
            const CanvasView view(e);
            if (!view.toCanvas(c->position(), spot.tip)) return false;
            spot.markMin = spot.markMax = spot.tip;
            for (const glm::vec2 corner : std::array<glm::vec2, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
                glm::vec2 p;
                const glm::vec4 w = toWorld * glm::vec4(corner.x * kCellHalf.x, 0.0f, corner.y * kCellHalf.y, 1.0f);
                if (!view.toCanvas(glm::vec3(w), p)) return false;
                spot.markMin = glm::min(spot.markMin, p);
                spot.markMax = glm::max(spot.markMax, p);
            }
            spot.marked = true;
            spot.above = spot.markMax.y;
            spot.wordsX = spot.tip.x;
            return true;
        }
        case Aim::Twin: {
            const eng::SceneObject* hero = gm != nullptr ? twinWarrior(*gm) : nullptr;
            if (hero == nullptr) return false;
            const glm::vec3 at = hero->position();
            glm::vec2 top;
            const CanvasView view(e);
            if (!view.toCanvas(at, spot.tip) ||
                !view.toCanvas(at + glm::vec3(0, kHeroTop * hero->lossyScale().y, 0), top)) {
                return false;
            }
            spot.above = top.y;
            spot.wordsX = spot.tip.x;
            return true;
        }
    }
    return false;
}

void TutorialHint::place() {
    eng::Engine& e = engine();
    const GameManager* gm = GameContext::of(e).gameManager.get();
    e.ui().setWorldBusy(gm != nullptr && gm->isStartFight);

    Spot spot;
    const bool found = find(spot);
    eng::SceneObject& self = object();
    eng::UiRect* hand = rectOf(self, "Hand");
    eng::UiRect* words = rectOf(self, "Text");
    eng::SceneObject* mark = self.findChild("Mark").get();
    // With nothing to point at (the target gone), the hint keeps its last place.
    if (!found) return;
    if (hand != nullptr) hand->anchoredPosition = spot.tip;
    if (words != nullptr) {
        const glm::vec2 canvas = e.ui().canvasSize();
        const glm::vec2 size = words->sizeDelta;
        const float half = size.x * 0.5f;
        const float x =
            std::clamp(spot.wordsX, kEdgeMargin + half, std::max(kEdgeMargin + half, canvas.x - kEdgeMargin - half));
        const float gap = aim == Aim::Button ? kWordsGapButton : kWordsGapWorld;
        const float y = std::min(spot.above + gap, canvas.y - kEdgeMargin - size.y);
        words->anchoredPosition = {x, y};
    }
    if (mark != nullptr) {
        mark->setActive(spot.marked);
        if (auto* r = mark->getComponent<eng::UiRect>(); r != nullptr && spot.marked) {
            r->anchoredPosition = spot.markMin;
            r->sizeDelta = spot.markMax - spot.markMin;
        }
    }
}

}  // namespace game
