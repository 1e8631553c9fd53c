#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

// Makes a character dance: on start its animator switches to one of the states
// "Dancing_1" to "Dancing_5", drawn with equal chance.
class RandomAnim : public eng::Cloneable<RandomAnim> {
public:
    static constexpr int kDances = 5;

    void start() override;

private:
    std::vector<std::string> nameAnimation_;
};

}  // namespace game
