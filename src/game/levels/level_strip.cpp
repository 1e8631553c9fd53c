#include <cstdint>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"

namespace game {

namespace {

eng::SceneObject* entry(const std::vector<eng::ObjectRef>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

// Shows boss icon `icon` on the image of list[slot]; a bad icon number is logged and left alone.
void showIcon(const GameManager& gm, const std::vector<eng::ObjectRef>& list, size_t slot, int icon) {
    eng::SceneObject* o = entry(list, slot);
    auto* image = o != nullptr ? o->getComponent<eng::UiImage>() : nullptr;
    if (image == nullptr) return;
    if (icon < 0 || icon >= static_cast<int>(gm.listIconBoss.size())) {
        gm.engine().log().error("no boss icon " + std::to_string(icon) + " (the scene has " +
                                std::to_string(gm.listIconBoss.size()) + "); the strip keeps its icon");
        return;
    }
    image->sprite = gm.listIconBoss[static_cast<size_t>(icon)];
}

// From level 21 on the fifth slot is an ordinary level: a plain 50 x 50 frame, no boss marker.
void plainFifthSlot(const GameManager& gm) {
    if (eng::SceneObject* frame = entry(gm.listItemGrid5, 0)) {
        if (auto* rect = frame->getComponent<eng::UiRect>()) rect->sizeDelta = {50.0f, 50.0f};
    }
    if (eng::SceneObject* marker = entry(gm.listItemGrid5, 1)) marker->setActive(false);
}

// The end-of-ten boss from level 60 on is drawn on the first level of its ten and
// kept for every load of that ten.
void keepItemBoss(GameManager& gm, int slot) {
    eng::SettingsStore& prefs = gm.prefs();
    if (slot != 0) {
        prefs.setInt(keys::kIsItemBoss, 0);
        return;
    }
    if (prefs.getInt(keys::kIsItemBoss, 0) != 0) return;
    if (gm.listBoss.empty()) {
        gm.engine().log().error("the scene has no bosses; no end-of-ten boss is drawn");
        return;
    }
    prefs.setInt(keys::kIndexBossItemMap, gm.engine().random().rangeInt(0, static_cast<int>(gm.listBoss.size()) - 1));
    prefs.setInt(keys::kIsItemBoss, 1);
}

}  // namespace

void GameManager::LoadItemLevelImg(int currentLv) {
    if (currentLv < 0) {
        engine().log().error("level strip asked for level " + std::to_string(currentLv) + "; showing level index 0");
        currentLv = 0;
    }
    if (listItemLvImg.empty()) return;
    const int slot = currentLv % 10;
    if (listColor.size() < 3) {
        engine().log().error("the level strip needs 3 sprites, the scene has " + std::to_string(listColor.size()));
    } else {
        for (size_t s = 0; s < listItemLvImg.size(); ++s) {
            eng::UiImage* image = listItemLvImg[s].get();
            if (image == nullptr) continue;
            const int si = static_cast<int>(s);
            image->sprite = listColor[si < slot ? 0 : si == slot ? 1 : 2];
        }
    }

    const int64_t number = static_cast<int64_t>(currentLv) + 1;
    if (number <= 10) return;  // the scene's own icons
    if (number <= 20) {
        showIcon(*this, listItemGrid5, 2, 2);
        showIcon(*this, listItemGrid10, 2, 0);
        return;
    }
    if (number > 50) keepItemBoss(*this, slot);
    plainFifthSlot(*this);
    const int tenthIcon = number <= 30   ? 0
                          : number <= 40 ? 1
                          : number <= 50 ? 2
                                         : prefs().getInt(keys::kIndexBossItemMap, 0);
    showIcon(*this, listItemGrid10, 2, tenthIcon);
}

}  // namespace game
