#pragma once

#include <cstdint>

namespace eng {
class Engine;
}

namespace game {

// The saved wallet "mCoin" as the result screens change it: read once, changed
// with saturating adds, written back as decimal text after every change. The
// scene's GameManager::coinGame and the header are left alone; the next load of
// the scene reads the saved value again.
class SavedWallet {
public:
    // Reads "mCoin" (default "0"); text that is not a number logs one error line
    // and counts as 0.
    explicit SavedWallet(const eng::Engine& engine);

    int64_t value() const { return value_; }
    void add(int64_t delta);

private:
    const eng::Engine& engine_;
    int64_t value_ = 0;
};

// Saturating whole-coin arithmetic for rewards that are multiplied.
int64_t mulCoins(int64_t amount, int64_t factor);
int64_t subCoins(int64_t a, int64_t b);

}  // namespace game
