/*
 * Shows the coin amount of a hero's hit on the box's label and hides it again by a timer. The
 * trigger handler fills and shows the label, then schedules the hiding; no coins are paid here.
 */
#include "game/levels/box_coin_control.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/player_controller.h"
#include "game/core/wallet_math.h"

namespace game {

void BoxCoinControl::onTriggerEnter(eng::Collider& other) {
    eng::SceneObject& striker = other.object();
    if (!striker.compareTag("Player")) return;
    // The tag is checked on the collider's own object, while the controller may sit on a parent.
    const auto* hero = striker.getComponentInParent<PlayerController>();
    const auto* box = getComponent<PlayerController>();
    eng::TextMesh* label = GiftCoin_Txt.get();
    if (hero == nullptr || box == nullptr || label == nullptr) return;
    // The amount the hit pays: the box's gift at the striking hero's level, in whole coins.
    const float gift = box->tableAt(box->listCoinGift_PlayerByLevel, hero->indexLevel, 0.0f, "coin gift");
    label->text = std::to_string(truncateCoins(gift)) + "$";
    label->object().setActive(true);
    label->object().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    waitHideGiftCoin();
}

void BoxCoinControl::waitHideGiftCoin() {
    // The timer keeps a copy of the reference and resolves it only when it fires, so a label gone
    // by then is skipped.
    const eng::ComponentRef<eng::TextMesh> label = GiftCoin_Txt;
    runAfter(1.0, [label] {
        if (eng::TextMesh* t = label.get()) t->object().setActive(false);
    });
}

}  // namespace game
