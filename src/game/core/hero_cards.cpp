/*
 * Fills hero cards from a kind and a level that the caller sets before calling the load method.
 * The kind selects the sprite and name tables, and the level indexes them through entryAt, so a
 * short table or an absent component leaves that part of the card as it was. Unlocked cards also
 * get a power bar, stars and, where there is a reward text, a coin reward taken from the saved
 * prices. A changed kind or level shows only after another load call.
 */
#include "game/core/hero_cards.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/core/constance_game.h"
#include "game/core/game_context.h"
#include "game/core/number_format.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"

namespace game {

const std::string* entryAt(const std::vector<std::string>& list, int index) {
    // The pointer refers into the list itself, so it is valid only until the list is changed or
    // destroyed.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

std::string upperCase(std::string text) {
    // The unsigned char parameter keeps bytes above 127 from reaching toupper as negative values,
    // which would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

namespace {

struct KindTables {
    const std::vector<std::string>* portraits = nullptr;
    const std::vector<std::string>* names = nullptr;
    // Index into listWeaponImg, which has one entry per kind rather than per level.
    int weapon = 0;
};

// Tables of a kind; empty for a value that is no kind.
KindTables tablesOf(const UnlockHeroGame& card, TYPE_PLAYER kind) {
    switch (kind) {
        case TYPE_PLAYER::ATK_NEAR:
            return {&card.listLogoPlayerNearImg, &card.listNamePlayerNear, 0};
        case TYPE_PLAYER::ATK_FAR:
            return {&card.listLogoPlayerFarImg, &card.listNamePlayerFar, 1};
        case TYPE_PLAYER::ATK_PHEP:
            return {&card.listLogoPlayerPhepImg, &card.listNamePlayerPhep, 2};
    }
    return {};
}

}  // namespace

void UnlockHeroGame::LoadUnlockedPlayerPanel() {
    const KindTables tables = tablesOf(*this, typePlayer);
    // Null portraits mean the kind is unknown: portrait, weapon and name stay as they were, while
    // the bar, stars and reward below still update.
    if (tables.portraits != nullptr) {
        if (const std::string* sprite = entryAt(*tables.portraits, indexLevel); sprite && LogoPlayer_Img) {
            LogoPlayer_Img->sprite = *sprite;
        }
        if (const std::string* sprite = entryAt(listWeaponImg, tables.weapon); sprite && Weapon_Img) {
            Weapon_Img->sprite = *sprite;
        }
        if (const std::string* name = entryAt(*tables.names, indexLevel); name && NamePlayer_Txt) {
            NamePlayer_Txt->text = upperCase(*name);
        }
    }

    if (eng::UiRect* bar = m_RectTransform.get()) {
        // Levels count from 0, so the first hero already fills one share; if NUMBER_PLAYER were
        // 10, level 4 would give 5 / 10 = 0.5.
        const float share = static_cast<float>(indexLevel + 1) / static_cast<float>(ConstanceGame::NUMBER_PLAYER);
        bar->anchorMax = {std::clamp(share, 0.0f, 1.0f), 1.0f};
    }

    // The board's panel is reused for every unlock, so stars above the level are
    // hidden again rather than left over from an earlier, higher hero.
    for (size_t i = 0; i < listStars.size(); ++i) eng::setActive(listStars[i], static_cast<int>(i) <= indexLevel);

    // CoinGetRV is refreshed together with its text, so the stored reward matches the one shown;
    // without a text it keeps its old value.
    if (eng::UiText* coins = CoinRV_Txt.get()) {
        CoinGetRV = unlockHeroRewardAmount(engine());
        coins->text = formatGeneral(CoinGetRV);
    }
}

void UnlockHeroGame::visitRefs(eng::RefVisitor& v) {
    v.visit(LogoPlayer_Img);
    v.visit(NamePlayer_Txt);
    v.visit(Weapon_Img);
    v.visit(m_RectTransform);
    for (eng::ObjectRef& star : listStars) v.visit(star);
    v.visit(MainPanel);
    v.visit(CoinRV_Txt);
}

void LockHeroGame::LoadLockedPlayerPanel() {
    const std::vector<std::string>* portraits = nullptr;
    switch (typePlayer) {
        case TYPE_PLAYER::ATK_NEAR:
            portraits = &listLogoPlayerNearImg;
            break;
        case TYPE_PLAYER::ATK_FAR:
            portraits = &listLogoPlayerFarImg;
            break;
        case TYPE_PLAYER::ATK_PHEP:
            portraits = &listLogoPlayerPhepImg;
            break;
    }
    if (portraits == nullptr) return;
    if (const std::string* sprite = entryAt(*portraits, indexLevel); sprite && LogoPlayer_Img) {
        LogoPlayer_Img->sprite = *sprite;
    }
}

// The mage price plays no part. Saved prices of 80 and 120 give 120, and an unusable saved price
// counts as 50.
float unlockHeroRewardAmount(const eng::Engine& engine) {
    const float melee = readSavedAmount(engine, keys::kCurrentCoinBuyNear, 50.0f);
    const float archer = readSavedAmount(engine, keys::kCurrentCoinBuyFar, 50.0f);
    return melee > archer ? melee : archer;
}

}  // namespace game
