#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

// Evaluates the main screen's two badges when the game scene starts. The start
// check grants the very first free wheel turn ("NumberTurnSpin" = 1 when nothing
// is saved), applies day advance rule A and then runs the badge refresh.
class CheckNotice : public eng::Cloneable<CheckNotice> {
public:
    eng::ObjectRef _imageNoticeLuckySpin;
    eng::ObjectRef _imageNoticeDaily;

    void start() override;
    void CheckNoticeSetting();

    void visitRefs(eng::RefVisitor& v) override {
        v.visit(_imageNoticeLuckySpin);
        v.visit(_imageNoticeDaily);
    }
};

}  // namespace game
