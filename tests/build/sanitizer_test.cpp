#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

// Proves that the sanitizer build really instruments the code and stops at the
// first finding, so a green sanitizer run means something.
#ifdef MF_EXPECT_SANITIZER

namespace {

int overflowInt(int a) {
    volatile int v = a;  // keeps the compiler from folding the overflow away
    return v + 1;
}

// Five ints (20 bytes) sit in a larger heap block, so the int just past the end is the
// block's own poisoned padding. With a length that fills its block exactly, the read
// could land past the last mapped block and fault before the sanitizer reports it.
int readPastEnd(size_t index) {
    std::vector<int>* v = new std::vector<int>(5, 7);
    const int* raw = v->data();
    volatile int value = raw[index];
    delete v;
    return value;
}

TEST(SanitizerBuild, SignedOverflowStopsTheProgram) {
    EXPECT_DEATH(overflowInt(INT_MAX), "signed integer overflow");
}

TEST(SanitizerBuild, HeapOverflowStopsTheProgram) {
    EXPECT_DEATH(readPastEnd(5), "heap-buffer-overflow");
}

}  // namespace

#endif
