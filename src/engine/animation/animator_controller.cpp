/*
 * Turns the names of parameters, states and clips into indices by a linear scan of the matching
 * list, comparing whole names, case included.
 */
#include "engine/animation/animator_controller.h"

namespace eng {

namespace {

template <typename T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        // With duplicate names the lowest index wins.
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int AnimatorController::parameterIndex(std::string_view n) const { return indexByName(parameters, n); }
int AnimatorController::stateIndex(std::string_view n) const { return indexByName(states, n); }
int AnimatorController::clipIndex(std::string_view n) const { return indexByName(clips, n); }

}  // namespace eng
