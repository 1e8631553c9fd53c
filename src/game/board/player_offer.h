#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/core/game_types.h"

namespace eng {
class UiImage;
class UiText;
}  // namespace eng

namespace game {

class UnlockHeroGame;

// One offer object beside the board: shows the model of the offered level and
// opens the offer panel when its tapped child (tagged "PlayerOffer") is hit.
class BtnIndexPlayerOffer : public eng::Cloneable<BtnIndexPlayerOffer> {
public:
    TYPE_PLAYER type_Player = TYPE_PLAYER::ATK_NEAR;  // scene-set
    int indexLevel = 0;                               // set by CheckIndexLevelPlayerOffer
    std::vector<eng::ObjectRef> listPlayer;           // one model per level

    void LoadInfoIndexLevelOffer();
    void PressClickPlayerOffer();

    void visitRefs(eng::RefVisitor& v) override {
        for (eng::ObjectRef& model : listPlayer) v.visit(model);
    }
};

// The offer panel: two rewarded videos, counted per kind and saved, put the
// offered hero on the board. Published as GameContext::offerPanel when it first
// opens in a scene load.
class IndexLvPlayerOfferPanel : public eng::Cloneable<IndexLvPlayerOfferPanel> {
public:
    TYPE_PLAYER typePlayer = TYPE_PLAYER::ATK_NEAR;  // ATK_NEAR or ATK_FAR
    int indexLevel = 0;
    eng::ComponentRef<UnlockHeroGame> unlockedPlayerControl;  // its name and portrait tables
    eng::ComponentRef<eng::UiImage> LogoPlayer_Img;
    eng::ComponentRef<eng::UiText> NamePlayer_Txt;
    std::vector<eng::ObjectRef> listStars;
    eng::ComponentRef<eng::UiText> CountVideo_Txt;

    void start() override;
    void LoadData();
    void PressClampOffer_VideoAds();
    // One finished video towards the offered hero.
    void RewardClampOffer_VideoAds();
    void PressClose();
    void ResetInfoClampVideo();

    void visitRefs(eng::RefVisitor& v) override;

private:
    const char* countKey() const;
    void showCount(int count);
};

}  // namespace game
