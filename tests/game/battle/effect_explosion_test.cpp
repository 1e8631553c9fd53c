/*
 * Checks that a spawned explosion is still there at 1.95 s and gone at 2.05 s, after confirming
 * that its resource carries the component under test.
 */
#include "game/battle/battle_fixture.h"
#include "game/battle/effect_explosion_control.h"

namespace {

TEST_F(BattleTest, AnExplosionRemovesItselfTwoSecondsAfterItStarts) {
    boot();
    const eng::ObjectRef resource = engine->loadResource("Skills/EffectExplosion");
    ASSERT_TRUE(resource);
    ASSERT_NE(resource->getComponent<game::EffectExplosionControl>(), nullptr);
    ASSERT_TRUE(engine->loadResource("Skills/EffectDongBang"));
    const eng::ObjectRef boom = engine->spawn(resource);
    engine->runFor(1.95);
    EXPECT_TRUE(boom);
    engine->runFor(0.1);
    EXPECT_FALSE(boom);
}

}  // namespace
