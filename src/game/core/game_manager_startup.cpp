#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/board/board_format.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hero_kinds.h"
#include "game/core/number_format.h"
#include "game/core/saved_keys.h"
#include "game/core/wallet_math.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {

void setActive(const eng::ObjectRef& ref, bool active) {
    if (eng::SceneObject* o = ref.get()) o->setActive(active);
}

void setAll(const std::vector<eng::ObjectRef>& refs, bool active) {
    for (const eng::ObjectRef& r : refs) setActive(r, active);
}

void setText(const eng::ComponentRef<eng::UiText>& ref, const std::string& text) {
    if (eng::UiText* t = ref.get()) t->text = text;
}

eng::ObjectRef at(const std::vector<eng::ObjectRef>& list, size_t i) {
    return i < list.size() ? list[i] : eng::ObjectRef();
}

}  // namespace

GameContext& GameManager::ctx() const { return GameContext::of(engine()); }
eng::SettingsStore& GameManager::prefs() const { return prefsOf(engine()); }
bool GameManager::soundOn() const { return prefs().getInt(keys::kIsOnSound, 1) == 1; }
std::string GameManager::FormatNumber(int64_t money) { return game::FormatNumber(money); }

void GameManager::start() {
    engine().setTargetFrameRate(60);
    applyFirstRunDefaults();
    ctx().gameManager = refAs<GameManager>();
    if (AdsManager* ads = ctx().adsManager.get()) ads->ShowBanner();

    const std::string savedCoins = prefs().getString(keys::kMCoin, "0");
    if (const auto coins = parseCoins(savedCoins)) {
        coinGame = *coins;
    } else {
        // Never written by the game: start from the first-run amount, save nothing yet.
        engine().log().error("saved coins \"" + savedCoins + "\" are not a number; using 50");
        coinGame = 50;
    }
    ShowCoin();

    showTutorialHints();
    setAll(listSkillBtn, false);
    if (!isBonusLevel) showModeTexts();

    listPosContainerPlayer.clear();
    for (int row = 0; row < numberRow; ++row) {
        // Centre, left of centre, right of centre, far left, far right.
        for (int column : {2, 1, 3, 0, 4}) listPosContainerPlayer.push_back({column, row});
    }
    readUnlockedLists();
    readSavedBoard();
    if (isBonusLevel) LoadBonusLineUp();
    CreateGrid();

    if (isBonusLevel) {
        CreateBonusBoss();
    } else {
        showDuelEntryState();
        if (ctx().constance.IS_MODE_PVP) {
            LoadMapPVPGame();
            setActive(ObjectProccessLevel, false);
        } else {
            LoadMapLevel();
            setActive(ObjectProccessLevel, true);
        }
    }
    UpdateStatusBuyPlayer();
    UpdateStatusSkill();
    if (!isBonusLevel) LoadItemLevelImg(prefs().getInt(keys::kLevel, 0));
    showEnvironment();
    if (ctx().constance.IS_MODE_PVP) setText(NameLevel_Txt, "");
    CheckIndexLevelPlayerOffer();
    // "Level_Start_" analytics go out here once the analytics service exists.
}

void GameManager::applyFirstRunDefaults() {
    eng::SettingsStore& p = prefs();
    if (p.getInt(keys::kFirstGame, 0) != 0) return;
    p.setString(keys::kListContainerPlayer, "2,0,near,0");
    p.setString(keys::kListUnlockedPlayerNear, "0");
    p.setString(keys::kListUnlockedPlayerFar, "0");
    p.setString(keys::kMCoin, "50");
    p.setFloat(keys::kCurrentCoinBuyNear, 50.0f);
    p.setFloat(keys::kCurrentCoinBuyFar, 50.0f);
    p.setFloat(keys::kCurrentCoinBuyPhep, 50.0f);
    p.setInt(keys::kSkillRobot, 1);
    p.setInt(keys::kSkillMayBay, 0);
    p.setInt(keys::kSkillDongBang, 0);
    p.setInt(keys::kFirstGame, 1);
}

void GameManager::showTutorialHints() {
    if (prefs().getInt(keys::kTutorial, 0) != 0) return;
    setAll(listBtnATK, false);
    const int step = prefs().getInt(keys::kStepTutorial, 0);
    if (step == 0) {
        setActive(at(listStepTutorial1, 0), true);
    } else if (step == 2) {
        setActive(at(listStepTutorial2, 0), true);
    }
}

void GameManager::showModeTexts() {
    ConstanceGame& c = ctx().constance;
    c.COIN_GET_IN_LEVEL = 0;
    auto labelOf = [&](size_t i) {
        eng::SceneObject* o = at(listObjectPVP, i).get();
        return o != nullptr ? o->getComponentInChildren<eng::UiText>(true) : nullptr;
    };
    auto setLevelTexts = [&](bool shown) {
        for (const eng::ComponentRef<eng::UiText>& t : {NameLevel_Txt, Level_Txt}) {
            if (t) t->object().setActive(shown);
        }
    };
    if (c.IS_MODE_PVP) {
        if (eng::UiText* t = labelOf(0)) t->text = "Player";
        if (eng::UiText* t = labelOf(1)) t->text = c.NAME_PLAYER_1;
        setLevelTexts(false);
        setAll(listObjectPVP, true);
    } else {
        setText(Level_Txt, "LEVEL " + std::to_string(prefs().getInt(keys::kLevel, 0) + 1));
        setLevelTexts(true);
        setAll(listObjectPVP, false);
    }
}

void GameManager::readUnlockedLists() {
    for (const HeroKind& kind : kHeroKinds) {
        const ParsedLevels parsed = parseLevelList(prefs().getString(kind.unlockedKey, ""));
        unlockedLevels(kind.kind) = parsed.levels;
        if (!parsed.rejected.empty()) {
            engine().log().error(std::string("saved ") + kind.unlockedKey + " has " +
                                 std::to_string(parsed.rejected.size()) +
                                 " bad entries (first: " + parsed.rejected.front() + "); they are ignored");
        }
    }
}

void GameManager::readSavedBoard() {
    const ParsedBoard parsed = parseBoard(prefs().getString(keys::kListContainerPlayer, ""));
    listInfoPlayer = parsed.records;
    if (!parsed.rejected.empty()) {
        engine().log().error("saved board has " + std::to_string(parsed.rejected.size()) +
                             " bad records (first: " + parsed.rejected.front() + "); they are left off the board");
    }
}

void GameManager::showDuelEntryState() {
    const int displayed = prefs().getInt(keys::kLevel, 0) + 1;
    const bool open = displayed >= levelUnlockPVP;
    setActive(EffectPVP, open);
    if (eng::UiButton* b = PVP_Btn.get()) b->interactable = open;
    if (UnlockPVP_Txt) UnlockPVP_Txt->object().setActive(!open);
    if (!open) return;
    if (prefs().getInt(keys::kUnlockPVP, 0) == 0) setActive(PanelUnlockPVP, true);
    setActive(HandTutorialPVP, prefs().getInt(keys::kHandTutorialPVP, 0) == 0);
}

void GameManager::showEnvironment() {
    if (prefs().getInt(keys::kPopUpImgMap, 0) == 1) setActive(PanelUnlockMoiTruong, true);
    int e = prefs().getInt(keys::kIndexImgMap, 0);
    if (e < 0 || e > 4) {
        engine().log().error("saved environment " + std::to_string(e) + " is out of range; showing environment 0");
        e = 0;
    }
    for (size_t i = 0; i < listMap3DMoiTruong.size(); ++i) setActive(listMap3DMoiTruong[i], static_cast<int>(i) == e);
    auto sprite = [&](int i) { return i < static_cast<int>(listImageMap.size()) ? listImageMap[static_cast<size_t>(i)] : ""; };
    if (eng::UiImage* img = CurrentMapImg.get()) img->sprite = sprite(e);
    if (eng::UiImage* img = NextMapImg.get()) img->sprite = sprite(e < 4 ? e + 1 : 0);
}


}  // namespace game
