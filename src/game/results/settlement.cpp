#include <exception>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/saved_counter.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/core/saved_wallet.h"
#include "game/core/sound_manager.h"
#include "game/core/wallet_math.h"
#include "game/results/recruit_price.h"
#include "game/results/win_lose_game.h"
#include "game/results/win_lose_instance.h"
#include "game/services/game_events.h"

// The settlement of a result panel: everything the level's result changes in the
// saved state, in one pass, when the panel is first shown.
namespace game {

namespace {

constexpr int64_t kBonusSceneFlat = 300;  // the bonus scene's own reward, replacing its hits
constexpr int64_t kWinRaise = 200;        // a win pays at least the best base so far plus this
constexpr int64_t kLossRaise = 100;
constexpr int64_t kTenfold = 10;
constexpr int kPvpRankStep = 5;  // every fifth duel win climbs one rank
constexpr int kPvpBestRank = 6;  // ranks from here up are not reached by wins

// The best base reward so far, raised by `raise`, when it is above this reward;
// nothing otherwise (compared as floats, as the best is kept).
std::optional<int64_t> raisedReward(const eng::Engine& engine, int64_t coinGet, int64_t raise) {
    const float best = readSavedAmount(engine, keys::kMaxCoinWinTemp, 0.0f);
    if (!(best > static_cast<float>(coinGet))) return std::nullopt;
    return addCoins(truncateCoins(static_cast<double>(best)), raise);
}

}  // namespace

void WinLoseGame::start() { settle(); }

void WinLoseGame::settle() {
    eng::Engine& e = engine();
    GameContext& ctx = GameContext::of(e);
    eng::SettingsStore& prefs = prefsOf(e);

    publishWinLoseGame(*this);
    if (BGMusic* music = ctx.bgMusic.get()) music->Play_BGMusic();

    GameManager* gm = ctx.gameManager.get();
    const bool bonus = inBonusScene();
    const bool duel = ctx.constance.IS_MODE_PVP;
    SavedWallet wallet(e);

    // Base reward. The bonus scene takes back what its own hits paid and pays a
    // flat amount over the earnings of the level that led to it.
    if (bonus) {
        coinGet = addCoins(ctx.constance.COIN_GET_IN_LEVEL, kBonusSceneFlat);
        wallet.add(subCoins(kBonusSceneFlat, gm->CoinGetInBonusLevel));
    } else {
        coinGet = ctx.constance.COIN_GET_IN_LEVEL;
    }
    if (coinGet == 0) {
        coinGet = 50 * static_cast<int64_t>(readSavedLevel(e)) + 50;
        wallet.add(coinGet);
    }

    // Pays the base nine more times, so the level earns ten times it in all.
    auto tenfold = [&] {
        wallet.add(mulCoins(coinGet, kTenfold - 1));
        coinGet = mulCoins(coinGet, kTenfold);
    };
    // The base is raised to the best one so far plus `raise`; the extra is paid.
    auto raiseTo = [&](int64_t raised) {
        wallet.add(subCoins(raised, coinGet));
        coinGet = raised;
    };

    if (isWin) {
        prefs.setInt(keys::kCountLoseGame, 0);
        prefs.setInt(keys::kCountVideoAdsPlayer, 0);
        if (!duel) {
            if (readSavedLevel(e) != 0) {
                if (const auto raised = raisedReward(e, coinGet, kWinRaise)) raiseTo(*raised);
            }
            prefs.setFloat(keys::kMaxCoinWinTemp, static_cast<float>(coinGet));
        }
        tenfold();
        if (duel) {
            const int score = incrementSaved(prefs, keys::kScorePVPPlayer, 0);
            const int rank = prefs.getInt(keys::kRankPVPPlayer, 130);
            if (score >= 1 && score % kPvpRankStep == 0 && rank > kPvpBestRank)
                prefs.setInt(keys::kRankPVPPlayer, rank - 1);
        } else {
            showEarned(coinGet);
            const int level = readSavedLevel(e);
            if (gm != nullptr) {
                // The level advances whatever happens to the strip icons.
                try {
                    gm->LoadIconMapLevel(level);
                } catch (const std::exception& ex) {
                    e.log().error(std::string("result screen: level icons failed: ") + ex.what());
                }
            }
            prefs.setInt(keys::kLevel, nextSavedLevel(level));
        }
    } else if (!duel) {
        incrementSaved(prefs, keys::kCountLoseGame, 0);
        const auto raised = readSavedLevel(e) != 0 ? raisedReward(e, coinGet, kLossRaise) : std::optional<int64_t>();
        if (raised) {
            raiseTo(*raised);
            prefs.setFloat(keys::kMaxCoinWinTemp, static_cast<float>(coinGet));
            tenfold();
        } else {
            // Not raised: only what the hits already paid, no tenfold.
            prefs.setFloat(keys::kMaxCoinWinTemp, static_cast<float>(coinGet));
        }
        // The bonus level moves the game on, won or lost.
        if (bonus) prefs.setInt(keys::kLevel, nextSavedLevel(readSavedLevel(e)));
    }
    showEarned(coinGet);

    reaimRecruitPrices(e, settlementPriceTarget(coinGet, readSavedLevel(e)), wallet.value());

    if (duel) {
        ctx.constance.IS_MODE_PVP = false;
        sendGameEvent(e, isWin ? "Win_Mode_PVP" : "Lose_Mode_PVP");
    } else {
        const int64_t shownLevel = static_cast<int64_t>(readSavedLevel(e)) + 1;
        sendGameEvent(e, (isWin ? "Level_Win_" : "Level_Lose_") + std::to_string(shownLevel));
    }
}

}  // namespace game
