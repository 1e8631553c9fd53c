#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object_ref.h"

namespace game {

class GameManager;
class IndexLvPlayerOfferPanel;

struct PlayerOfferRefs {
    std::vector<eng::ObjectRef> offers;  // melee offer (left of the board), archer offer (right)
    eng::ObjectRef panel;                // "IndexLvPlayerOffer_Panel", hidden
    eng::ComponentRef<IndexLvPlayerOfferPanel> offerPanel;
};

// The video hero offer: two world objects beside the board, hidden until
// CheckIndexLevelPlayerOffer shows them, each with a BtnIndexPlayerOffer, ten
// hero models (one per level) and a tapped child tagged "PlayerOffer"; and the
// offer panel with portrait, name, stars, CountVideo_Txt and the buttons
// PressClampOffer_VideoAds and PressClose. The panel goes under `canvas`
// (default: the parent of gm.MainPanel). Sets gm.listPlayerOffer and
// gm.IndexLvPlayerOffer_Panel, and links the panel to gm.UnlockHeroPanel's name
// and portrait tables when that panel is already built.
PlayerOfferRefs buildPlayerOffer(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas = {});

}  // namespace game
