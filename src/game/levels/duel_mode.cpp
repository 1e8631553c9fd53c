#include "game/levels/duel_mode.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"
#include "game/levels/duel_team.h"
#include "game/services/rewarded_gate.h"
#include "platform/network/network_reachability.h"

// The duel's entry: the duel button, the unlock video and its reward, and the
// enemy team of the duel load.
namespace game {

namespace {

// With no reachability query registered the connection is unknown: treated as none.
bool networkReachable(eng::Engine& engine) {
    const platform::NetworkReachability* query = engine.service<platform::NetworkReachability>();
    if (query == nullptr) {
        engine.log().info("no network-reachability query is registered; counting the network as unreachable");
        return false;
    }
    return query->isReachable();
}

}  // namespace

void rewardUnlockPvp(eng::Engine& engine) {
    if (GameManager* gm = GameContext::of(engine).gameManager.get()) gm->RewardUnlockPVP_VideoAds();
}

void GameManager::PressPVP() {
    playClick(engine());
    if (prefs().getInt(keys::kIsUnlockPVPRV, 0) != 0) {
        RewardUnlockPVP_VideoAds();
    } else {
        eng::setActive(PanelUnlockPVP, true);
    }
}

void GameManager::PressUnlockPVP_VideoAds() {
    rewardedGate(
        engine(), TYPEREWARDVIDEO::UNLOCK_PVP, kUnlockPvpPlacement, [this] { RewardUnlockPVP_VideoAds(); }, true);
}

void GameManager::RewardUnlockPVP_VideoAds() {
    eng::SettingsStore& p = prefs();
    p.setInt(keys::kUnlockPVP, 1);
    p.setInt(keys::kIsUnlockPVPRV, 1);
    p.setInt(keys::kHandTutorialPVP, 1);
    eng::setActive(PanelUnlockPVP, false);
    eng::setActive(HandTutorialPVP, false);  // its key now says it is not shown any more
    eng::setActive(networkReachable(engine()) ? FindUserPVPPanel : CheckInternet_Panel, true);
}

void GameManager::LoadMapPVPGame() {
    const bool easy = ctx().ResultDoKhoPvP != 0;
    for (const DuelUnit& u : drawDuelTeam(engine().random(), easy)) {
        const bool archer = u.kind == TYPE_PLAYER::ATK_FAR;
        const std::string name = (archer ? "EnemyFar" : "EnemyNear") + std::to_string(u.j);
        if (const eng::ObjectRef templ = heroTemplate(u.kind, u.level))
            spawnEnemy(templ, u.kind, u.level, u.marker, name);
    }
}

}  // namespace game
