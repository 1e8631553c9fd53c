#pragma once

#include "engine/core/engine.h"
#include "engine/core/object_ref.h"

namespace game {

class GameManager;
class MyCardGame;

// The hero card album "MyCardPanel" under the canvas of gm.MainPanel, hidden: the
// tabs "PressATKNear", "PressATKFar" and "PressATKPhep", the card container
// "ParentItemCard" laid out in rows of four, the card template "ItemMyCard" (an
// unlocked face and a locked face, each a small hero card) and "PressClose". A
// MyCardGame on the panel drives it. Sets gm.MyCardPanel.
eng::ComponentRef<MyCardGame> buildAlbumPanel(eng::Engine& engine, GameManager& gm);

}  // namespace game
