/*
 * Records a frame as a list of digests with pixel rectangles and works out which pixels differ
 * between two such lists. The add methods reduce each drawing call to one item, in drawing order.
 * damage() skips the common start and end of both lists, pairs up what lies between, and unites
 * the rectangles of items without a partner. grownOverUncut() then widens the result until no item
 * that must be drawn whole is cut.
 */
#include "frontend/pacing/frame_record.h"

#include <algorithm>
#include <cmath>

#include "engine/files/content_hash.h"

namespace frontend {

namespace {

// Pixels a drawing with corners inside [lo, hi] can touch: the corners cut to whole
// pixels, and one more on each side for filtering and rounding.
PixelRect around(float x0, float y0, float x1, float y1) {
    // Corners from 10.4 to 20.2 give 9 and 23, so pixels 9 to 22. The clamp comes before the cast
    // because converting a float outside the range of int is undefined.
    auto low = [](float v) { return static_cast<int>(std::clamp(std::floor(v) - 1.0f, -1.0e6f, 1.0e6f)); };
    auto high = [](float v) { return static_cast<int>(std::clamp(std::ceil(v) + 2.0f, -1.0e6f, 1.0e6f)); };
    return {low(x0), low(y0), high(x1), high(y1)};
}

// Passing one digest as `more` to the next call chains several byte ranges into a single value.
uint64_t digestOf(std::span<const uint8_t> bytes, uint64_t more) {
    return eng::ContentHash(eng::blockChecksum(bytes)).u64(more).u64(bytes.size()).value();
}

template <typename T>
std::span<const uint8_t> bytesOf(std::span<const T> items) {
    return {reinterpret_cast<const uint8_t*>(items.data()), items.size_bytes()};
}

}  // namespace

PixelRect PixelRect::united(const PixelRect& o) const {
    // An empty rectangle must not take part in min and max: the default one at 0,0 united with
    // 50..60 would otherwise stretch to 0..60.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::clipped(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Every empty result becomes the same all-zero rectangle, so inverted corners from disjoint
    // inputs never leave this method.
    return r.empty() ? PixelRect{} : r;
}

void FrameRecord::addGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                              SDL_BlendMode blend) {
    if (vertices.empty()) return;
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    static_assert(sizeof(SDL_Vertex) == 20, "vertices are hashed by their bytes: no padding");
    const uint64_t shape = digestOf(bytesOf(vertices), digestOf(bytesOf(indices), static_cast<uint64_t>(blend)));
    // The texture counts by its address, so new contents in the same texture leave the digest
    // unchanged.
    addItem(eng::ContentHash(shape).u64(reinterpret_cast<uintptr_t>(texture)).value(), around(x0, y0, x1, y1),
            texture != nullptr);
}

void FrameRecord::addTriangles(std::span<const SDL_FPoint> points, SDL_Color color, SDL_BlendMode blend) {
    if (points.empty()) return;
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (const SDL_FPoint& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Packs the colour into 32 bits, so 1, 2, 3, 4 becomes 0x01020304; the shift by 8 below leaves
    // the low byte for the blend mode.
    const uint64_t colour = (static_cast<uint64_t>(color.r) << 24) | (static_cast<uint64_t>(color.g) << 16) |
                            (static_cast<uint64_t>(color.b) << 8) | color.a;
    addItem(digestOf(bytesOf(points), (colour << 8) | static_cast<uint64_t>(blend)), around(x0, y0, x1, y1));
}

void FrameRecord::addItem(uint64_t digest, PixelRect pixels, bool uncut) { items_.push_back({digest, pixels, uncut}); }

// Several passes can be needed: damage 0..10 meets an uncut item at 5..30 and grows to 0..30,
// which now touches one at 25..40 that was passed over earlier in the list.
PixelRect FrameRecord::grownOverUncut(PixelRect damage) const {
    // Each pass can only grow the rectangle, so this ends; usually after one pass.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Item& item : items_) {
            if (!item.uncut || item.pixels.clipped(damage).empty()) continue;
            const PixelRect both = damage.united(item.pixels);
            if (both == damage) continue;
            damage = both;
            grown = true;
        }
    }
    return damage;
}

std::optional<PixelRect> FrameRecord::damage(const FrameRecord& before) const {
    // The items both lists start and end with are the same picture there.
    const size_t oldCount = before.items_.size(), newCount = items_.size();
    size_t head = 0;
    while (head < oldCount && head < newCount && before.items_[head] == items_[head]) ++head;
    size_t tail = 0;
    // The limits keep the tail from counting items already in the head. For old A A and new A,
    // head is 1 and tail stays 0, which leaves the second old A as the one removed.
    while (tail < oldCount - head && tail < newCount - head &&
           before.items_[oldCount - 1 - tail] == items_[newCount - 1 - tail]) {
        ++tail;
    }
    PixelRect damage;
    if (oldCount == newCount) {
        // As many items as before: twins by place, the rest changed.
        for (size_t i = head; i < newCount - tail; ++i) {
            if (before.items_[i] == items_[i]) continue;
            // Both places are damaged: the new one has to be painted, and the old one has to show
            // again what lay beneath.
            damage = damage.united(items_[i].pixels).united(before.items_[i].pixels);
        }
        if (damage.empty()) return std::nullopt;
        return grownOverUncut(damage);
    }
    // In between, each new item looks for its twin among the old ones (by digest, the
    // first after the last twin found); the old ones left over are gone.
    sorted_.clear();
    // Pairs sort by digest and then by position, so equal digests stay in drawing order for the
    // search below.
    for (size_t i = head; i < oldCount - tail; ++i) sorted_.push_back({before.items_[i].digest, i});
    std::sort(sorted_.begin(), sorted_.end());
    matched_.assign(oldCount, 0);
    size_t nextOld = head;
    for (size_t n = head; n < newCount - tail; ++n) {
        const Item& item = items_[n];
        // Finds the earliest old item with this digest at nextOld or later. Keeping the order
        // matters because overlapping items drawn in another order give another picture. With old
        // A B C and new C A, C pairs with position 2 and nextOld becomes 3, so A finds no twin and
        // counts as changed.
        const auto twin = std::lower_bound(sorted_.begin(), sorted_.end(), std::pair{item.digest, nextOld});
        if (twin != sorted_.end() && twin->first == item.digest && before.items_[twin->second].pixels == item.pixels) {
            matched_[twin->second] = 1;
            nextOld = twin->second + 1;
        } else {
            damage = damage.united(item.pixels);
        }
    }
    for (size_t i = head; i < oldCount - tail; ++i) {
        if (matched_[i] == 0) damage = damage.united(before.items_[i].pixels);
    }
    if (damage.empty()) return std::nullopt;
    return grownOverUncut(damage);
}

}  // namespace frontend
