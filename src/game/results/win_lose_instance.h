#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class Engine;
}

namespace game {

class WinLoseGame;

// Holds "WinLoseGame.instance" for one scene load: the result panel that opened
// last. It sits on an object of the scene and is the engine's service for its
// type while it lives, so each engine has its own and a reload starts empty.
class WinLoseInstance : public eng::Cloneable<WinLoseInstance> {
public:
    eng::ComponentRef<WinLoseGame> current;

    void visitRefs(eng::RefVisitor& v) override { v.visit(current); }

protected:
    void onDetach() override;
};

// Creates the holder of this scene load and registers it with the engine.
void installWinLoseInstance(eng::Engine& engine);
// Makes a panel the instance; logs one line when the scene has no holder.
void publishWinLoseGame(WinLoseGame& panel);
// The result panel that opened last in this scene load, or null.
WinLoseGame* currentWinLoseGame(const eng::Engine& engine);

// Reward of purpose CLAMP_MUL: the multiplied reward on the panel that opened last.
void rewardClampMul(eng::Engine& engine);

}  // namespace game
