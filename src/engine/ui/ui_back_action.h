#pragma once

#include <functional>

#include "engine/core/component.h"

namespace eng {

// What the back key does on a screen with no panel open (UiSystem::back): the
// scene's answer, such as asking whether to quit. The first live one counts.
class UiBackAction : public Cloneable<UiBackAction> {
public:
    std::function<void()> onBack;

    UiBackAction() = default;
    explicit UiBackAction(std::function<void()> action) : onBack(std::move(action)) {}

protected:
    void onAttach() override;
    void onDetach() override;
};

}  // namespace eng
