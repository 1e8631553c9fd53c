#pragma once

#include <atomic>

namespace game {

// A value read and written from more than one thread (the main thread and the ad
// service's callback thread) that still copies like a plain field, so the
// component holding it can be spawned. Assignment and reading look like a plain
// field: `ads.currentTYPEREWARDVIDEO = TYPEREWARDVIDEO::GET_NEAR;`.
template <typename T>
class SharedValue {
public:
    SharedValue() = default;
    SharedValue(T value) : value_(value) {}  // NOLINT: reads like the plain field it stands for
    SharedValue(const SharedValue& other) : value_(other.load()) {}
    SharedValue& operator=(const SharedValue& other) {
        store(other.load());
        return *this;
    }
    SharedValue& operator=(T value) {
        store(value);
        return *this;
    }
    operator T() const { return load(); }  // NOLINT

    T load() const { return value_.load(std::memory_order_acquire); }
    void store(T value) { value_.store(value, std::memory_order_release); }
    T exchange(T value) { return value_.exchange(value, std::memory_order_acq_rel); }

private:
    std::atomic<T> value_{};
};

}  // namespace game
