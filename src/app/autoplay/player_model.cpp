#include "app/autoplay/player_model.h"

#include <algorithm>
#include <array>

namespace app::autoplay {

namespace {

// Keeps the model's stream apart from the game's, which the engine seeds with the
// same number.
constexpr uint64_t kModelStream = 0x6d6f64656c2d3031ull;

constexpr int kLongestFightDelayFrames = 90;  // 1.5 s at 60 frames a second

}  // namespace

PlayerModel::PlayerModel(uint64_t seed) : random_(seed ^ kModelStream) {
    style_.meleeShare = random_.rangeFloat(0.3f, 0.6f);
    style_.mageShare = random_.rangeFloat(0.2f, 0.8f);
    style_.arrangeChance = random_.rangeFloat(0.3f, 1.0f);
    style_.buyFirstChance = random_.rangeFloat(0.0f, 0.5f);
    style_.saveChance = random_.rangeFloat(0.0f, 0.3f);
}

void PlayerModel::startLevel() {
    level_.arrange = random_.value() < style_.arrangeChance;
    level_.buyFirst = random_.value() < style_.buyFirstChance;
    level_.reserve = random_.value() < style_.saveChance ? random_.rangeFloat(0.1f, 0.5f) : 0.0f;
    level_.fightDelayFrames = random_.rangeInt(0, kLongestFightDelayFrames);
}

std::vector<std::string> PlayerModel::recruitOrder(int near, int far, int phep) {
    const float total = static_cast<float>(near + far + phep + 1);  // counting the one to buy
    const float ranged = 1.0f - style_.meleeShare;
    struct Want {
        const char* kind;
        float shortfall;  // wanted minus held, as parts of the board
    };
    std::array<Want, 3> wants = {{
        {"Near", style_.meleeShare - static_cast<float>(near) / total},
        {"Far", ranged * (1.0f - style_.mageShare) - static_cast<float>(far) / total},
        {"Phep", ranged * style_.mageShare - static_cast<float>(phep) / total},
    }};
    // A stable sort keeps the fixed order for equal shortfalls, so the order is a
    // function of the counts and the style alone.
    std::stable_sort(wants.begin(), wants.end(),
                     [](const Want& a, const Want& b) { return a.shortfall > b.shortfall; });
    std::vector<std::string> out;
    for (const Want& w : wants) out.emplace_back(w.kind);
    return out;
}

size_t PlayerModel::pick(size_t count) {
    if (count <= 1) return 0;
    return static_cast<size_t>(random_.rangeInt(0, static_cast<int>(count) - 1));
}

}  // namespace app::autoplay
