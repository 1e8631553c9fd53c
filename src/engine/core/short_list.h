#pragma once

#include <cstddef>
#include <vector>

namespace eng {

// A short list kept on the stack, spilling to the heap past N entries: for the
// copies taken before walking a list that callbacks may change (an object's
// components or children), which are a handful almost always.
template <typename T, size_t N>
class ShortList {
public:
    void push_back(const T& value) {
        if (size_ < N) {
            local_[size_++] = value;
            return;
        }
        if (size_ == N) heap_.assign(local_, local_ + N);
        heap_.push_back(value);
        ++size_;
    }
    size_t size() const { return size_; }
    const T* begin() const { return size_ <= N ? local_ : heap_.data(); }
    const T* end() const { return begin() + size_; }

private:
    T local_[N]{};
    std::vector<T> heap_;
    size_t size_ = 0;
};

}  // namespace eng
