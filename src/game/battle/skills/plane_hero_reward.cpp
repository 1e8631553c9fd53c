#include "game/board/drag_player.h"

namespace game {

// Placeholder until the plane hero lands.
void DragPlayer::RewardPlaneHero_VideoAds() {}

}  // namespace game
