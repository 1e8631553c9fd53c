#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/settings/settings_store.h"
#include "game/core/constance_game.h"
#include "game/core/reward_table.h"

namespace game {

class GameManager;
class SoundManager;
class BGMusic;
class AdsManager;
class DragPlayer;
class IndexLvPlayerOfferPanel;
class DailyDayGame;
class X2CoinDailyControl;
class LuckSpinGame;
class CheckNotice;
struct Tuning;

// Everything of the game that outlives a scene load, for one run of the game:
// the process-wide values and the published singletons. The app owns it and
// hands it to the engine as a service; components reach it through of().
struct GameContext {
    ConstanceGame constance;

    // The published instances ("GameManager.instance" and the like). Weak: they read
    // empty once their object is gone, and each is set again by the next one.
    eng::ComponentRef<GameManager> gameManager;
    eng::ComponentRef<SoundManager> soundManager;
    eng::ComponentRef<BGMusic> bgMusic;
    eng::ComponentRef<AdsManager> adsManager;
    eng::ComponentRef<DragPlayer> dragPlayer;
    eng::ComponentRef<IndexLvPlayerOfferPanel> offerPanel;
    eng::ComponentRef<DailyDayGame> dailyDayGame;
    eng::ComponentRef<X2CoinDailyControl> x2CoinDaily;
    eng::ComponentRef<LuckSpinGame> luckSpinGame;
    eng::ComponentRef<CheckNotice> checkNotice;

    const Tuning* tuning = nullptr;  // the data tables from assets/
    // What each rewarded-video purpose grants; wired by setUpGame (scenes/reward_table.cpp).
    const RewardTable* rewards = nullptr;
    int ResultDoKhoPvP = 0;          // the duel's difficulty draw, carried into the duel load

    // Bad saved values already named in the log this run (key and value).
    std::set<std::string> reportedBadValues;
    bool reportedMissingExplosion = false;  // the skills' missing explosion resource, logged once

    // Switches of this run, set from the command line.
    bool noAds = false;                // the scene switch IsNoAds of every game scene
    std::optional<int> hackLevelOnce;  // places a HackLevel in the next game scene only

    static GameContext& of(const eng::Engine& engine);
};

// The settings store the game reads and writes; every read names its default.
eng::SettingsStore& prefsOf(const eng::Engine& engine);

}  // namespace game
