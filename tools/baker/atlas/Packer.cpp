/*
 * Finds the smallest texture that holds a set of rectangles and the position of each. Every
 * candidate size starts with one free rectangle covering it; each insertion picks a free
 * rectangle, cuts the used area out of all free ones it touches, and removes those that lie inside
 * others. The first size that takes every item wins, and only then are the caller's items changed.
 */
#include "baker/atlas/Packer.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace bake {

MaxRects::MaxRects(int width, int height) { free_.push_back({0, 0, width, height}); }

std::optional<PackItem> MaxRects::Insert(int width, int height) {
    int bestShort = INT_MAX, bestLong = INT_MAX;
    std::optional<Rect> best;
    for (const Rect& r : free_) {
        if (r.w < width || r.h < height) continue;
        // The smallest leftover on the tighter side wins, then the smallest on the other. For a 50
        // x 40 item, free areas of 100 x 50 and 60 x 60 both leave 10 on the tighter side, and the
        // second wins with 20 against 50.
        int shortSide = std::min(r.w - width, r.h - height);
        int longSide = std::max(r.w - width, r.h - height);
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            best = Rect{r.x, r.y, width, height};
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    if (!best) return std::nullopt;
    Split(*best);
    Prune();
    return PackItem{width, height, best->x, best->y};
}

// Replaces each free rectangle that the used area overlaps with up to four full-length strips
// around it. The strips may overlap one another: 30 x 40 taken from the corner of 100 x 100 leaves
// 70 x 100 at the right and 100 x 60 below, which share a corner.
void MaxRects::Split(const Rect& used) {
    std::vector<Rect> next;
    for (const Rect& r : free_) {
        bool apart =
            used.x >= r.x + r.w || used.x + used.w <= r.x || used.y >= r.y + r.h || used.y + used.h <= r.y;
        if (apart) {
            next.push_back(r);
            continue;
        }
        if (used.x > r.x) next.push_back({r.x, r.y, used.x - r.x, r.h});
        if (used.x + used.w < r.x + r.w)
            next.push_back({used.x + used.w, r.y, r.x + r.w - used.x - used.w, r.h});
        if (used.y > r.y) next.push_back({r.x, r.y, r.w, used.y - r.y});
        if (used.y + used.h < r.y + r.h)
            next.push_back({r.x, used.y + used.h, r.w, r.y + r.h - used.y - used.h});
    }
    free_ = std::move(next);
}

// Drops free rectangles that lie wholly inside another, which would only add to the search. A
// dropped one no longer counts as cover, so equal rectangles cannot remove each other and one
// remains.
void MaxRects::Prune() {
    auto inside = [](const Rect& a, const Rect& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
    };
    std::vector<bool> drop(free_.size(), false);
    for (size_t i = 0; i < free_.size(); ++i) {
        for (size_t j = 0; j < free_.size() && !drop[i]; ++j) {
            // Of two equal rectangles keep the first.
            if (i != j && !drop[j] && inside(free_[i], free_[j])) drop[i] = true;
        }
    }
    std::vector<Rect> kept;
    for (size_t i = 0; i < free_.size(); ++i) {
        if (!drop[i]) kept.push_back(free_[i]);
    }
    free_ = std::move(kept);
}

std::optional<PackSize> PackItems(std::vector<PackItem>& items, int padding, int maxSize) {
    // Large items first, in a fixed order, so the same sources always give the same atlas.
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // The longer side decides, then the area. The stable sort leaves full ties in input order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int sa = std::max(items[a].width, items[a].height), sb = std::max(items[b].width, items[b].height);
        if (sa != sb) return sa > sb;
        return items[a].width * items[a].height > items[b].width * items[b].height;
    });
    long area = 0;
    for (const auto& item : items)
        area += long(item.width + 2 * padding) * long(item.height + 2 * padding);

    std::vector<PackSize> sizes;
    for (int w = 16; w <= maxSize; w *= 2) {
        for (int h = 16; h <= maxSize; h *= 2) {
            // Enough area, borders included, is necessary but does not prove a fit, so this only
            // skips sizes that cannot work.
            if (long(w) * long(h) >= area) sizes.push_back({w, h});
        }
    }
    // Smallest area first; of equal areas the squarer, then the wider.
    std::sort(sizes.begin(), sizes.end(), [](PackSize a, PackSize b) {
        long aa = long(a.width) * a.height, ab = long(b.width) * b.height;
        if (aa != ab) return aa < ab;
        // At an area of 2048, 64 x 32 comes before 32 x 64, and both before 128 x 16.
        int da = std::abs(a.width - a.height), db = std::abs(b.width - b.height);
        if (da != db) return da < db;
        return a.width > b.width;
    });
    for (PackSize size : sizes) {
        MaxRects space(size.width, size.height);
        bool fits = true;
        // Positions go into a copy, so a size that fails leaves the caller's items untouched.
        std::vector<PackItem> placed = items;
        for (size_t index : order) {
            auto spot = space.Insert(items[index].width + 2 * padding, items[index].height + 2 * padding);
            if (!spot) {
                fits = false;
                break;
            }
            // The spot includes the border: a 10 x 10 item with padding 2 asks for 14 x 14, and a
            // spot at (0, 0) puts the item at (2, 2).
            placed[index].x = spot->x + padding;
            placed[index].y = spot->y + padding;
        }
        if (fits) {
            items = std::move(placed);
            return size;
        }
    }
    return std::nullopt;
}

} // namespace bake
