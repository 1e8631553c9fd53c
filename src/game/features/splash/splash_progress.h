#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/ui/ui_image.h"

namespace game {

// The splash's loading bar: fills from empty to full over the splash's wait, on
// the same game clock, so it is full as the game scene loads.
class SplashProgress : public eng::Cloneable<SplashProgress> {
public:
    eng::ComponentRef<eng::UiImage> Fill;

    void start() override;
    void update() override;

    void visitRefs(eng::RefVisitor& v) override { v.visit(Fill); }

private:
    double startedAt_ = 0.0;
};

}  // namespace game
