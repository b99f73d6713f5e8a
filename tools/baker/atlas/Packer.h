#pragma once
// Packs rectangles into one texture with the maximal-rectangles method (best short
// side fit). Each rectangle gets a border of `padding` pixels that no other rectangle
// enters, which later holds its extruded edge; the texture grows through powers of two
// until everything fits.
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct PackItem {
    int width = 0;
    int height = 0;
    // Where the item itself (not its border) lands.
    int x = 0;
    int y = 0;
};

struct PackSize {
    int width = 0;
    int height = 0;
};

// Places every item, smallest power-of-two texture first; nullopt when they do not fit in maxSize.
std::optional<PackSize> PackItems(std::vector<PackItem>& items, int padding, int maxSize);

// One texture's free space; exposed for tests.
class MaxRects {
public:
    MaxRects(int width, int height);
    // Top-left corner of a free w x h area, now taken; nullopt when none is left.
    std::optional<PackItem> Insert(int width, int height);

private:
    struct Rect {
        int x, y, w, h;
    };
    void Split(const Rect& used);
    void Prune();
    std::vector<Rect> free_;
};

} // namespace bake
