#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/ui/ui_text.h"

namespace eng {
class SettingsStore;
}

namespace game {

// The battle's speed switch. Its button shows while a fight runs and toggles between
// normal and double speed, remembered in "BattleSpeed" (2 = double; anything else
// reads as normal). At double speed the scene asks the loop for two fixed steps per
// displayed frame (eng::StepRate) until the fight has a result; the board, the result
// panels and the ads keep their pace. Each step is an ordinary one, so a fight plays
// out exactly as it would at normal speed, in half the time.
class BattleSpeed : public eng::Cloneable<BattleSpeed> {
public:
    static constexpr int kNormal = 1;
    static constexpr int kDouble = 2;

    eng::ObjectRef button;                 // shown while a fight runs
    eng::ComponentRef<eng::UiText> label;  // "x1" or "x2": the speed now

    // The saved speed: kDouble or kNormal.
    static int savedSpeed(const eng::SettingsStore& prefs);

    // The speed button: switches between the two speeds and saves the choice.
    void PressBattleSpeed();

    void start() override;
    void update() override;
    void onDisable() override;
    void visitRefs(eng::RefVisitor& v) override {
        v.visit(button);
        v.visit(label);
    }

private:
    void showSpeed();

    int speed_ = kNormal;
};

}  // namespace game
