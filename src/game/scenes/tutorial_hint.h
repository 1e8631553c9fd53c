#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace game {

// Keeps a first-run hint on what it asks for. Every frame (and when it shows) it
// finds its target, projects it through the main camera into canvas units and puts
// the hand's fingertip on it, the words just above it (inside the canvas) and, for
// a cell, a frame around the cell as drawn; so the hint follows the screen's size and
// aspect. It also tells the UI whether a fight runs, when the board's hints rest.
//
// The hint object holds the UiHint and three children laid out from the canvas's
// bottom-left corner: "Hand" (its pivot at the fingertip), "Text" (pivot at the
// middle of its bottom edge) and "Mark" (cell hints; four bars on its children).
class TutorialHint : public eng::Cloneable<TutorialHint> {
public:
    enum class Aim {
        Button,  // the element named `buttonName` under MainPanel
        Cell,    // the board cell at `cell` (column, row)
        Twin,    // a warrior with a twin on the board, the one furthest back
    };
    Aim aim = Aim::Button;
    std::string buttonName;
    glm::ivec2 cell{0, 0};
    // Fingertip on a button, in fractions of its size from its bottom-left corner
    // (on the icon or beside the label, never over a price or the label's letters).
    glm::vec2 buttonSpot{0.5f, 0.5f};

    void onEnable() override;
    void lateUpdate() override;

    // Puts the hand, words and mark where the target is now.
    void place();

private:
    struct Spot {
        glm::vec2 tip{0.0f};  // where the fingertip goes, canvas units
        float above = 0.0f;   // canvas y the words sit over
        float wordsX = 0.0f;  // canvas x the words are centred on (kept inside the canvas)
        bool marked = false;  // a cell: frame `mark`
        glm::vec2 markMin{0.0f}, markMax{0.0f};
    };
    bool find(Spot& spot) const;
};

}  // namespace game
