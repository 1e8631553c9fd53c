#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/returning_player.h"
#include "game/features/spin/luck_spin_game.h"
#include "game/support/game_scene_fixture.h"

// The real "SceneGame" with its lucky spin panel, opened and spun through its
// buttons.
class SpinSceneTest : public GameSceneTest {
protected:
    // A returning player with a wallet and `turns` saved wheel turns.
    void returningWith(int turns, const std::string& coins = "100") {
        saveReturningPlayer(prefs(), "2,0,near,0", coins);
        prefs().setInt("NumberTurnSpin", turns);
    }

    game::LuckSpinGame& spin() {
        game::LuckSpinGame* s = context.luckSpinGame.get();
        if (s == nullptr) throw std::runtime_error("no LuckSpinGame");
        return *s;
    }

    // True when an object of that name is live (shown with all its parents).
    bool shown(const std::string& name) { return static_cast<bool>(engine->find(name)); }

    // Reseeds the engine's generator with the first seed whose next draw of a
    // sector index (0-11) is `index`, so the next spin lands on that sector.
    void pickNext(int index) {
        for (uint64_t seed = 1; seed < 100000; ++seed) {
            eng::Random probe(seed);
            if (probe.rangeInt(0, 11) == index) {
                engine->random().reseed(seed);
                return;
            }
        }
        FAIL() << "no seed draws " << index;
    }

    // The wheel's rotation in degrees, brought into [0, 360).
    float wheelAngle() {
        const float a = std::fmod(spin().Circle->getComponent<eng::UiRect>()->rotationZ(), 360.0f);
        return a < 0.0f ? a + 360.0f : a;
    }

    // The prize label of the sector nearest the needle, as it stands on screen.
    std::string prizeUnderNeedle() {
        eng::ObjectRef needle = engine->find("Needle");
        if (!needle) return "<no needle>";
        const glm::vec2 tip = needle->getComponent<eng::UiRect>()->screenPivot();
        std::string best = "<no sector>";
        float bestDistance = std::numeric_limits<float>::max();
        for (const eng::ObjectRef& sector : spin().Circle->children()) {
            if (sector->name().rfind("Sector", 0) != 0) continue;
            const float d = glm::distance(sector->getComponent<eng::UiRect>()->screenPivot(), tip);
            if (d >= bestDistance) continue;
            bestDistance = d;
            auto* label =
                sector->findChild("Prize") ? sector->findChild("Prize")->getComponent<eng::UiText>() : nullptr;
            best = label != nullptr ? label->text : "<no label>";
        }
        return best;
    }

    float turnButtonAlpha() { return engine->find("TurnWheel")->getComponent<eng::UiImage>()->color.a; }

    // Presses the spin button through the pointer, as a finger would.
    void tapTurnWheel() {
        const glm::vec2 at = engine->find("TurnWheel")->getComponent<eng::UiRect>()->screenPivot();
        engine->pointer().feedDown(at);
        engine->runFrame();
        engine->pointer().feedUp(at);
        engine->runFrame();
    }
};
