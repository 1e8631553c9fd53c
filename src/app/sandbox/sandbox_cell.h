#pragma once

#include "engine/core/component.h"

namespace app {

// A sandbox board cell: shows whether it is the drop target of the dragged hero.
class SandboxCell : public eng::Cloneable<SandboxCell> {
public:
    bool highlighted() const { return highlighted_; }
    // Also tints the cell's mesh so the window shows it.
    void setHighlighted(bool on);

private:
    bool highlighted_ = false;
};

}  // namespace app
