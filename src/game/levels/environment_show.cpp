#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"

namespace game {

// At start-up: the saved environment's objects and its two header pictures, and the
// new-environment panel when one was just reached.
void GameManager::showEnvironment() {
    if (prefs().getInt(keys::kPopUpImgMap, 0) == 1) eng::setActive(PanelUnlockMoiTruong, true);
    int e = prefs().getInt(keys::kIndexImgMap, 0);
    if (e < 0 || e > 4) {
        engine().log().error("saved environment " + std::to_string(e) + " is out of range; showing environment 0");
        e = 0;
    }
    for (size_t i = 0; i < listMap3DMoiTruong.size(); ++i)
        eng::setActive(listMap3DMoiTruong[i], static_cast<int>(i) == e);
    auto sprite = [&](int i) {
        return i < static_cast<int>(listImageMap.size()) ? listImageMap[static_cast<size_t>(i)] : "";
    };
    if (eng::UiImage* img = CurrentMapImg.get()) img->sprite = sprite(e);
    if (eng::UiImage* img = NextMapImg.get()) img->sprite = sprite(e < 4 ? e + 1 : 0);
}

}  // namespace game
