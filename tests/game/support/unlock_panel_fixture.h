#pragma once

#include "game/core/hero_cards.h"
#include "game/scenes/build_unlock_panel.h"
#include "game/support/ads_unit_fixture.h"

// The board's unlock panel as the scene builds it, on the bare engine of AdsUnitTest.
class UnlockPanelTest : public AdsUnitTest {
protected:
    // Opens the panel on a hero (building it first if need be).
    game::UnlockHeroGame& open(game::TYPE_PLAYER kind, int level) {
        game::GameManager& gm = *ctx.gameManager.get();
        if (!gm.UnlockHeroPanel) game::buildUnlockPanel(*engine, gm);
        gm.UnlockHeroPanel->setActive(false);  // an open panel is not opened again
        gm.openUnlockPanel(kind, level);
        return *gm.UnlockHeroPanel->getComponent<game::UnlockHeroGame>();
    }
    bool panelOpen() { return ctx.gameManager->UnlockHeroPanel->activeSelf(); }
    bool mainShown() { return ctx.gameManager->MainPanel->activeSelf(); }
    void pressReward() { open(game::TYPE_PLAYER::ATK_FAR, 2).PressGetCoinUnlockHero_VideoAds(); }
};
