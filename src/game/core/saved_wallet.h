#pragma once

#include <cstdint>

namespace eng {
class Engine;
class SettingsStore;
}  // namespace eng

namespace game {

// The wallet a fresh install starts with, and what a damaged saved wallet reads as.
inline constexpr int64_t kFirstRunCoins = 50;

// The saved wallet "mCoin": whole coins as decimal text. Text that is not a number,
// or a negative amount, reads as kFirstRunCoins and is named in the log the first
// time this run reads it (nothing is written back).
int64_t readSavedWallet(const eng::Engine& engine);
void writeSavedWallet(eng::SettingsStore& prefs, int64_t coins);

// The saved wallet as the result screens change it: read once, changed with
// saturating adds, written back after every change. The scene's
// GameManager::coinGame and the header are left alone; the next load of the
// scene reads the saved value again.
class SavedWallet {
public:
    explicit SavedWallet(const eng::Engine& engine);

    int64_t value() const { return value_; }
    void add(int64_t delta);

private:
    const eng::Engine& engine_;
    int64_t value_ = 0;
};

}  // namespace game
