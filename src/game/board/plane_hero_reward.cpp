#include "game/board/drag_player.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"

namespace game {

// The plane hero's video: a melee hero and then an archer hero of the second level,
// each on the next free cell in the board's fill order (none once the board is full).
void DragPlayer::RewardPlaneHero_VideoAds() {
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    if (gm == nullptr) return;
    gm->CreateSuccessPlayerFromTypeAndLevel(gm->GetPosPlayerCreate(), TYPE_PLAYER::ATK_NEAR, 1);
    gm->CreateSuccessPlayerFromTypeAndLevel(gm->GetPosPlayerCreate(), TYPE_PLAYER::ATK_FAR, 1);
}

}  // namespace game
