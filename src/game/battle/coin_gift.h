#pragma once

#include <string>

namespace game {

class GameManager;

// The floating label of a hit's coin gift: the table value followed by "$".
std::string giftText(float gift);

// Pays a melee hit's gift, cut to whole coins, into the wallet (saved, saturating);
// it counts toward the bonus scene's earnings there, else toward the level's
// earnings, with the header updated.
void payMeleeGift(GameManager& gm, float gift);

// Pays a projectile hit's gift into the wallet and the level's earnings in every
// mode, with the header updated.
void payProjectileGift(GameManager& gm, float gift);

}  // namespace game
