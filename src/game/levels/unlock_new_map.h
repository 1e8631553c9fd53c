#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class UiImage;
class UiText;
}  // namespace eng

namespace game {

// The new-environment panel: the first time it shows it pictures the environment
// just reached and clears the saved "PopUpImgMap", so it appears once per unlock.
class UnlockNewMap : public eng::Cloneable<UnlockNewMap> {
public:
    eng::ComponentRef<eng::UiImage> MapImg;
    std::vector<std::string> listImageMap;       // 5 environment pictures
    eng::ComponentRef<eng::UiText> MapName_Txt;  // optional: the environment's name
    std::vector<std::string> listMapName;

    void start() override;
    // The panel's button: hides the panel.
    void PressClose();

    void visitRefs(eng::RefVisitor& v) override {
        v.visit(MapImg);
        v.visit(MapName_Txt);
    }
};

}  // namespace game
