/*
 * Boots one arranged level and prints its starting state to stdout: the listed heroes with their
 * weapons, then the enemies, then the active panels. It sets no expectations, so the printout is
 * its whole result.
 */
#include "level_scene_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/ui_panel.h"
namespace {
TEST_F(LevelSceneTest, ZZDbg) {
    arrange(3, "2,2,near,5");
    boot();
    for (auto& h : gm().listAllPlayer) {
        auto& pc = unit(h);
        std::printf("hero %s L%d weapon %s scale %.2f\n", h->name().c_str(), pc.indexLevel, pc.currentWeapon ? pc.currentWeapon->name().c_str() : "-", h->localScale().x);
        if (pc.currentWeapon) {
            auto* c = pc.currentWeapon->getComponent<eng::BoxCollider>();
            // Enabled -1 means the weapon has no BoxCollider; 0 means it has one that is switched
            // off.
            std::printf(" hero active %d self %d; weapon self %d\n", h->activeInHierarchy(), h->activeSelf(), pc.currentWeapon->activeSelf()); std::printf(" weapon tag %s active %d enabled %d\n", pc.currentWeapon->tag().c_str(), pc.currentWeapon->activeInHierarchy(), c ? c->enabled() : -1);
        }
    }
    for (auto& e : gm().listAllEnemy) std::printf("enemy %s\n", e->name().c_str());
    // Testing activeInHierarchy also leaves out panels under a hidden parent.
    engine->forEachObject([&](eng::SceneObject& o){ if (o.activeInHierarchy() && o.getComponent<eng::UiPanel>()) std::printf("panel %s\n", o.name().c_str()); }, false);
}
}
