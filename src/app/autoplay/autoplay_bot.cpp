#include "app/autoplay/autoplay_bot.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>

#include "app/autoplay/shown_amount.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace app::autoplay {

namespace {

constexpr int kFramesPerFightCheck = 30;
constexpr double kBoardPhaseLimit = 120.0;  // game seconds of recruiting and merging at most
constexpr int kMostArrangeMoves = 6;        // drags that only place heroes, per level
constexpr int kFrontRow = 2;                // the row nearest the enemy
constexpr double kVideoWaitLimit = 10.0;    // game seconds; a video plays for 3

std::string oneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

bool AutoplayBot::active(const std::string& name) const {
    eng::ObjectRef o = engine_.find(name);
    return o && o->activeInHierarchy();
}

bool AutoplayBot::press(const std::string& name) {
    eng::ObjectRef o = engine_.find(name);
    if (!o || !engine_.ui().click(*o.get())) return false;
    engine_.runFrame();
    return true;
}

std::string AutoplayBot::text(const std::string& name) const {
    eng::ObjectRef o = engine_.find(name);
    const auto* t = o ? o->getComponent<eng::UiText>() : nullptr;
    return t != nullptr ? t->text : "";
}

void AutoplayBot::drag(std::pair<int, int> from, std::pair<int, int> to) {
    gestures_.drag({{from.first, from.second}, {to.first, to.second}}, script::PointerGestures::kDragFrames,
                   script::PointerGestures::Aim::Cells);
    engine_.runFrames(2);
}

bool AutoplayBot::triedAndFailed(std::pair<int, int> from, std::pair<int, int> to) const {
    return std::find(failedDrags_.begin(), failedDrags_.end(), std::make_pair(from, to)) != failedDrags_.end();
}

int64_t AutoplayBot::savedWallet() const {
    // For the report only: the bot decides from the shown coins.
    const eng::SettingsStore* store = engine_.settings();
    if (store == nullptr) return 0;
    const std::string text = store->getString("mCoin", "0");
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void AutoplayBot::watchVideo(const std::string& button) {
    if (!press(button)) return;
    const double start = engine_.time().time();
    // The video covers the game until it ends; its reward arrives a frame later.
    while (engine_.time().time() - start < kVideoWaitLimit) {
        engine_.runFrames(kFramesPerFightCheck);
        if (engine_.time().time() - start > 3.5) break;
    }
}

void AutoplayBot::fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
}

bool AutoplayBot::dismissPanels(LevelResult& result) {
    if (options_.duels && active("FindUserPVPPanel")) return false;
    // The unlock panel and the hero offer each offer a video; the new-environment panel,
    // the duel's unlock panel and the connectivity popup only inform or ask for one.
    for (const char* video : {"PressGetCoinUnlockHero_VideoAds", "PressClampOffer_VideoAds"}) {
        if (!active(video)) continue;
        ++result.videosOffered;
        if (options_.videos) {
            watchVideo(video);
            if (!active(video)) return true;
        }
        ++result.videosDeclined;
        break;
    }
    // Closing them declines their videos. (A duel's unlock panel is kept open while
    // the bot is entering a duel.)
    for (const char* close : {"PressClose", "PressCloseUnlockPVP", "PressCloseInternet"}) {
        if (press(close)) return true;
    }
    return false;
}

bool AutoplayBot::followTutorial(const BoardView& board) {
    if (active("Tutorial1_BuyArcher")) return press("PressCreatePlayerFar");
    if (active("Tutorial1_DragWarrior")) {
        for (const SeenHero& h : board.heroes) {
            if (h.kind == "Near" && h.level == 0 && !(h.column == 2 && h.row == 2)) {
                drag({h.column, h.row}, {2, 2});
                return true;
            }
        }
        return false;
    }
    if (active("Tutorial2_BuyWarrior")) return press("PressCreatePlayerNear");
    return false;
}

bool AutoplayBot::mergeOnce(const BoardView& board) {
    std::vector<std::pair<SeenHero, SeenHero>> pairs;
    for (const auto& pair : board.mergePairs()) {
        if (!triedAndFailed({pair.second.column, pair.second.row}, {pair.first.column, pair.first.row}))
            pairs.push_back(pair);
    }
    if (pairs.empty()) {
        // Every merge of the lowest level was refused: look one level up, without them.
        BoardView rest = board;
        bool removed = false;
        for (const auto& pair : board.mergePairs()) {
            std::erase_if(rest.heroes, [&](const SeenHero& h) {
                return h.column == pair.second.column && h.row == pair.second.row;
            });
            removed = true;
        }
        return removed && mergeOnce(rest);
    }
    // Equal merges: the player model picks one.
    const auto& [keep, moved] = pairs[model_.pick(pairs.size())];
    const std::pair<int, int> from{moved.column, moved.row}, to{keep.column, keep.row};
    drag(from, to);
    if (boards_.read(engine_).heroes.size() == board.heroes.size()) failedDrags_.push_back({from, to});
    return true;
}

bool AutoplayBot::recruitOnce(const BoardView& board, LevelResult& result) {
    if (board.freeCells.empty()) return false;
    const auto coins = shownAmount(text("Coin_Txt"));
    const double keep = static_cast<double>(levelStartWallet_) * model_.level().reserve;
    bool wantedVideo = false;
    for (const std::string& kind : model_.recruitOrder(board.count("Near"), board.count("Far"), board.count("Phep"))) {
        const std::string button = kind == "Near"  ? "PressCreatePlayerNear"
                                   : kind == "Far" ? "PressCreatePlayerFar"
                                                   : "PressCreatePhep";
        const std::string priceText = "CoinBuy" + kind + "_Txt";
        if (!active(button)) continue;
        // A shown price means the coins suffice; a video icon instead means a video.
        if (active(priceText)) {
            const auto price = shownAmount(text(priceText));
            if (coins && price && *coins - *price < keep) continue;  // saving this level
            return press(button);
        }
        if (!wantedVideo && active("VideoAds" + kind)) {
            wantedVideo = true;
            if (options_.videos) {
                ++result.videosOffered;
                watchVideo(button);
                return true;
            }
        }
    }
    if (wantedVideo && !options_.videos && recruitVideoCounted_ == false) {
        // Counted once a level: the bot wanted a hero and was offered one for a video.
        recruitVideoCounted_ = true;
        ++result.videosOffered;
        ++result.videosDeclined;
    }
    return false;
}

bool AutoplayBot::arrangeOnce(const BoardView& board) {
    if (!model_.level().arrange || arrangeMoves_ >= kMostArrangeMoves) return false;
    std::vector<std::pair<int, int>> front, back;
    for (const auto& cell : board.freeCells) (cell.second == kFrontRow ? front : back).push_back(cell);
    // Warriors walk to the enemy; ranged heroes shoot from behind them. The highest
    // level goes first.
    const SeenHero* mover = nullptr;
    const std::vector<std::pair<int, int>>* to = nullptr;
    for (const SeenHero& h : board.heroes) {
        const bool warrior = h.kind == "Near";
        const auto& cells = warrior ? front : back;
        if (cells.empty() || (warrior ? h.row == kFrontRow : h.row != kFrontRow)) continue;
        const auto& candidates = cells;
        const bool open = std::any_of(candidates.begin(), candidates.end(), [&](const auto& c) {
            return !triedAndFailed({h.column, h.row}, c);
        });
        if (open && (mover == nullptr || h.level > mover->level)) {
            mover = &h;
            to = &cells;
        }
    }
    if (mover == nullptr) return false;
    std::vector<std::pair<int, int>> open;
    for (const auto& c : *to) {
        if (!triedAndFailed({mover->column, mover->row}, c)) open.push_back(c);
    }
    const std::pair<int, int> from{mover->column, mover->row}, target = open[model_.pick(open.size())];
    drag(from, target);
    ++arrangeMoves_;
    const BoardView after = boards_.read(engine_);
    const bool moved = std::any_of(after.heroes.begin(), after.heroes.end(), [&](const SeenHero& h) {
        return h.column == target.first && h.row == target.second;
    });
    if (!moved) failedDrags_.push_back({from, target});
    return true;
}

bool AutoplayBot::useFreeSkill() {
    for (const char* name : {"PressRobotSkill", "PressMayBaySkill", "PressDongBangSkill"}) {
        eng::ObjectRef button = engine_.find(name);
        if (!button) continue;
        // A skill is free while its "SkillTry…" label shows; otherwise it costs a video.
        bool free = false;
        std::function<void(const eng::SceneObject&)> look = [&](const eng::SceneObject& o) {
            for (const eng::ObjectRef& kid : o.children()) {
                if (!kid) continue;
                if (kid->name().rfind("SkillTry", 0) == 0 && kid->activeInHierarchy()) free = true;
                look(*kid.get());
            }
        };
        look(*button.get());
        if (free && press(name)) return true;
    }
    return false;
}

bool AutoplayBot::playOneLevel(LevelResult& result) {
    result.level = text("Level_Txt");
    const eng::SettingsStore* store = engine_.settings();
    result.levelNumber = (store != nullptr ? store->getInt("level", 0) : 0) + 1;
    const std::string caption = text("NameLevel_Txt");
    result.kind = caption == "BOSS" ? "boss" : caption == "BONUS COIN" ? "coins" : "normal";
    result.coinsBefore = savedWallet();
    failedDrags_.clear();
    arrangeMoves_ = 0;
    recruitVideoCounted_ = false;
    model_.startLevel();
    const double boardStart = engine_.time().time();
    bool walletRead = false;
    // Board phase: tidy up, recruit, merge and place until nothing more can be done
    // (or, should a gesture keep failing, until the board phase has lasted long enough).
    for (;;) {
        if (active("WinGamePanel") || active("LoseGamePanel")) break;  // an empty line-up ends at once
        const double spent = engine_.time().time() - boardStart;
        if (dismissPanels(result)) continue;
        if (!active("PressFight")) {
            if (spent > kBoardPhaseLimit) {
                fail("no Fight button within " + oneDecimal(kBoardPhaseLimit) + " s on " + result.level);
                return false;
            }
            engine_.runFrame();
            continue;
        }
        if (spent > kBoardPhaseLimit) break;
        if (const long long gift = takeDailyGift(result)) {
            result.dailyGift += gift;
            continue;
        }
        if (const long long prize = takeFreeSpin(result)) {
            result.spinPrize += prize;
            continue;
        }
        if (!walletRead) {
            // What the level's saving habit keeps back is measured once the gifts are in.
            levelStartWallet_ = static_cast<int64_t>(shownAmount(text("Coin_Txt")).value_or(0.0));
            walletRead = true;
        }
        const BoardView board = boards_.read(engine_);
        if (followTutorial(board)) continue;
        if (model_.level().buyFirst ? recruitOnce(board, result) || mergeOnce(board)
                                    : mergeOnce(board) || recruitOnce(board, result))
            continue;
        if (arrangeOnce(board)) continue;
        if (options_.duels && !lastWasDuel_ && enterDuel()) {
            lastWasDuel_ = true;
            result.level = "duel vs " + text("NamePlayer2");
            result.kind = "duel";
            failedDrags_.clear();
            continue;  // the duel's own board phase
        }
        break;
    }
    if (result.level.rfind("duel", 0) != 0) lastWasDuel_ = false;
    const BoardView before = boards_.read(engine_);
    result.heroes = static_cast<int>(before.heroes.size());
    result.bestLevel = before.bestLevel();
    // A look at the board before pressing Fight, as long as this player takes.
    if (active("PressFight")) engine_.runFrames(model_.level().fightDelayFrames);
    press("PressFight");

    const double fightStart = engine_.time().time();
    while (!active("WinGamePanel") && !active("LoseGamePanel")) {
        if (active("BonusLevelPanel")) {
            result.won = true;
            result.fightSeconds = engine_.time().time() - fightStart;
            // The free bonus is taken; one that costs a video is skipped (or watched).
            if (press("PressPlayNow_Free")) return playBonusScene(result);
            if (active("PressBonusLevel_VideoAds")) {
                ++result.videosOffered;
                if (options_.videos) {
                    const uint64_t loads = engine_.sceneLoadCount();
                    watchVideo("PressBonusLevel_VideoAds");
                    for (int i = 0; i < 600 && engine_.sceneLoadCount() == loads; ++i) engine_.runFrame();
                    if (engine_.activeScene() == "SceneBonusLvCoin") return playBonusScene(result);
                }
                ++result.videosDeclined;
            }
            press("PressSkip");
            continue;
        }
        if (useFreeSkill()) continue;  // also how the robot tutorial starts its fight
        if (engine_.time().time() - fightStart > kResultTimeout) {
            fail("no result within " + oneDecimal(kResultTimeout) + " s of game time on " + result.level);
            return false;
        }
        engine_.runFrames(kFramesPerFightCheck);
    }
    if (result.fightSeconds == 0.0) result.fightSeconds = engine_.time().time() - fightStart;
    result.won = result.won || active("WinGamePanel");
    const uint64_t loads = engine_.sceneLoadCount();
    if (active("PressClampMulCoin_VideoAds")) {
        // The win panel's multiplier: watched, it reloads the scene by itself.
        ++result.videosOffered;
        if (options_.videos) {
            watchVideo("PressClampMulCoin_VideoAds");
        } else {
            ++result.videosDeclined;
        }
    }
    if (engine_.sceneLoadCount() == loads && !press("PressReplay")) {
        fail("the result panel has no continue button on " + result.level);
        return false;
    }
    for (int i = 0; i < 600 && engine_.sceneLoadCount() == loads; ++i) engine_.runFrame();
    engine_.runFrames(2);
    return true;
}

bool AutoplayBot::enterDuel() {
    eng::ObjectRef button = engine_.find("PressPVP");
    auto* b = button ? button->getComponent<eng::UiButton>() : nullptr;
    if (b == nullptr || !b->interactable) return false;
    const uint64_t loads = engine_.sceneLoadCount();
    press("PressPVP");
    // Locked: the unlock button pays at once only under the no-ads switch; the bot
    // never watches a video, so anything else closes the panel again.
    if (active("PanelUnlockPVP")) {
        press("PressUnlockPVP_VideoAds");
        engine_.runFrames(2);
        if (active("PanelUnlockPVP")) {
            press("PressCloseUnlockPVP");
            return false;
        }
    }
    if (active("CheckInternet_Panel")) {
        press("PressCloseInternet");
        return false;
    }
    // Matchmaking counts down in real time, which headless runs keep with the frames.
    for (int i = 0; i < 60 * 20 && engine_.sceneLoadCount() == loads; ++i) engine_.runFrame();
    engine_.runFrames(2);
    return engine_.sceneLoadCount() != loads;
}

bool AutoplayBot::waitForScene(const std::string& name) {
    for (int i = 0; i < 600; ++i) {
        if (engine_.activeScene() == name) {
            engine_.runFrames(2);
            return true;
        }
        engine_.runFrame();
    }
    return false;
}

bool AutoplayBot::playBonusScene(LevelResult& result) {
    if (!waitForScene("SceneBonusLvCoin")) {
        fail("the free bonus did not open the bonus scene after " + result.level);
        return false;
    }
    // One line through every hero, row by row, turning at the ends like a snake.
    const BoardView board = boards_.read(engine_);
    std::vector<script::Cell> path;
    for (int row = 0; row < 3; ++row) {
        std::vector<script::Cell> line;
        for (const SeenHero& h : board.heroes) {
            if (h.row == row) line.push_back({h.column, h.row});
        }
        std::sort(line.begin(), line.end(), [&](const script::Cell& a, const script::Cell& b) {
            return row % 2 == 0 ? a.column < b.column : a.column > b.column;
        });
        path.insert(path.end(), line.begin(), line.end());
    }
    if (path.size() >= 2)
        gestures_.drag(path, script::PointerGestures::kLineFramesPerCell, script::PointerGestures::Aim::Units);
    const double start = engine_.time().time();
    while (!active("WinGamePanel") && !active("LoseGamePanel")) {
        if (engine_.time().time() - start > kResultTimeout) {
            fail("no result in the bonus scene after " + result.level);
            return false;
        }
        engine_.runFrames(kFramesPerFightCheck);
    }
    result.bonus = active("WinGamePanel") ? "won" : "lost";
    if (!press("PressReplay")) {
        fail("the bonus result panel has no continue button");
        return false;
    }
    if (!waitForScene("SceneGame")) {
        fail("the bonus scene did not return to the game");
        return false;
    }
    return true;
}

bool AutoplayBot::begin() {
    // A run starts at the splash, which opens the game scene by itself.
    if (!waitForScene("SceneGame")) fail("the splash did not open the game scene");
    return failure_.empty();
}

bool AutoplayBot::playLevel(LevelResult& result) {
    if (!failure_.empty() || !playOneLevel(result)) return false;
    result.coinsAfter = savedWallet();
    if (engine_.log().errorCount() > expectedErrors_) fail("the log has an error line");
    return failure_.empty();
}

int AutoplayBot::play(int levels) {
    const auto realStart = std::chrono::steady_clock::now();
    const double gameStart = engine_.time().time();
    int won = 0, lost = 0;
    begin();
    for (int i = 0; i < levels && failure_.empty(); ++i) {
        LevelResult result;
        if (!playOneLevel(result)) break;
        result.coinsAfter = savedWallet();
        (result.won ? won : lost)++;
        std::string caption = result.level;
        for (char& c : caption) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out_ << caption << ": " << (result.won ? "won" : "lost") << " in " << oneDecimal(result.fightSeconds)
             << " s, coins " << text("Coin_Txt") << ", board " << result.heroes << " heroes, best level "
             << result.bestLevel + 1;
        if (!result.bonus.empty()) out_ << ", bonus level " << result.bonus;
        if (result.dailyGift > 0) out_ << ", daily gift +" << result.dailyGift;
        if (result.spinPrize > 0) out_ << ", lucky spin +" << result.spinPrize;
        out_ << '\n';
        out_.flush();
        if (engine_.log().errorCount() > expectedErrors_) fail("the log has an error line");
        if (!failure_.empty()) break;
    }
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    out_ << "autoplay: " << won + lost << " levels, " << won << " won, " << lost << " lost, now at "
         << text("Level_Txt") << ", coins " << text("Coin_Txt") << ", " << oneDecimal(engine_.time().time() - gameStart)
         << " s of game time in " << oneDecimal(real) << " s\n";
    if (!failure_.empty()) {
        out_ << "autoplay failed: " << failure_ << '\n';
        return 1;
    }
    return 0;
}

}  // namespace app::autoplay
