#include "app/autoplay/autoplay_bot.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>

#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace app::autoplay {

namespace {

constexpr int kFramesPerFightCheck = 30;
constexpr double kBoardPhaseLimit = 120.0;  // game seconds of recruiting and merging at most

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

void AutoplayBot::fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
}

bool AutoplayBot::dismissPanels() {
    if (duels_ && active("FindUserPVPPanel")) return false;
    // The unlock panel, the hero offer, the new-environment panel, the duel's unlock
    // panel and the connectivity popup: closing them declines their videos. (A duel's
    // unlock panel is kept open while the bot is entering a duel.)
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
    BoardView candidates = board;
    for (;;) {
        const auto pair = candidates.mergePair();
        if (!pair) return false;
        const std::pair<int, int> from{pair->second.column, pair->second.row}, to{pair->first.column, pair->first.row};
        if (std::find(failedMerges_.begin(), failedMerges_.end(), std::make_pair(from, to)) != failedMerges_.end()) {
            std::erase_if(candidates.heroes, [&](const SeenHero& h) { return h.column == from.first && h.row == from.second; });
            continue;
        }
        drag(from, to);
        if (readBoard(engine_).heroes.size() == board.heroes.size()) failedMerges_.push_back({from, to});
        return true;
    }
}

bool AutoplayBot::recruitOnce(const BoardView& board) {
    if (board.freeCells.empty()) return false;
    // Warriors hold the front; archers and mages shoot from behind them.
    const int near = board.count("Near"), far = board.count("Far"), phep = board.count("Phep");
    std::vector<std::pair<const char*, const char*>> wanted;  // (button, its price text)
    if (near <= far + phep) wanted.push_back({"PressCreatePlayerNear", "CoinBuyNear_Txt"});
    if (far <= phep) wanted.push_back({"PressCreatePlayerFar", "CoinBuyFar_Txt"});
    wanted.push_back({"PressCreatePhep", "CoinBuyPhep_Txt"});
    wanted.push_back({"PressCreatePlayerFar", "CoinBuyFar_Txt"});
    wanted.push_back({"PressCreatePlayerNear", "CoinBuyNear_Txt"});
    for (const auto& [button, price] : wanted) {
        // A shown price means the coins suffice; a video icon instead means a video.
        if (active(button) && active(price)) return press(button);
    }
    return false;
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
    failedMerges_.clear();
    const double boardStart = engine_.time().time();
    // Board phase: tidy up, recruit and merge until nothing more can be done (or,
    // should a gesture keep failing, until the board phase has lasted long enough).
    for (;;) {
        if (active("WinGamePanel") || active("LoseGamePanel")) break;  // an empty line-up ends at once
        const double spent = engine_.time().time() - boardStart;
        if (dismissPanels()) continue;
        if (!active("PressFight")) {
            if (spent > kBoardPhaseLimit) {
                fail("no Fight button within " + oneDecimal(kBoardPhaseLimit) + " s on " + result.level);
                return false;
            }
            engine_.runFrame();
            continue;
        }
        if (spent > kBoardPhaseLimit) break;
        if (const long long gift = takeDailyGift()) {
            result.dailyGift += gift;
            continue;
        }
        if (const long long prize = takeFreeSpin()) {
            result.spinPrize += prize;
            continue;
        }
        const BoardView board = readBoard(engine_);
        if (followTutorial(board) || mergeOnce(board) || recruitOnce(board)) continue;
        if (duels_ && !lastWasDuel_ && enterDuel()) {
            lastWasDuel_ = true;
            result.level = "duel vs " + text("NamePlayer2");
            failedMerges_.clear();
            continue;  // the duel's own board phase
        }
        break;
    }
    if (result.level.rfind("duel", 0) != 0) lastWasDuel_ = false;
    const BoardView before = readBoard(engine_);
    result.heroes = static_cast<int>(before.heroes.size());
    result.bestLevel = before.bestLevel();
    press("PressFight");

    const double fightStart = engine_.time().time();
    while (!active("WinGamePanel") && !active("LoseGamePanel")) {
        if (active("BonusLevelPanel")) {
            result.won = true;
            result.fightSeconds = engine_.time().time() - fightStart;
            // The free bonus is taken; one that costs a video is skipped.
            if (press("PressPlayNow_Free")) return playBonusScene(result);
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
    if (!press("PressReplay")) {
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
    const BoardView board = readBoard(engine_);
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

int AutoplayBot::play(int levels) {
    const auto realStart = std::chrono::steady_clock::now();
    const double gameStart = engine_.time().time();
    int won = 0, lost = 0;
    // A run starts at the splash, which opens the game scene by itself.
    if (!waitForScene("SceneGame")) fail("the splash did not open the game scene");
    for (int i = 0; i < levels && failure_.empty(); ++i) {
        LevelResult result;
        if (!playOneLevel(result)) break;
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
