#pragma once
// The small enumerations of an element's placement, clipping, hit test and pointer.
// Members are lower case so that no platform macro (None, Status) can collide.
#include <cstdint>

namespace Nimbra::UI {

enum class EPosition : int { absolute = 0, calculatedLeft = 1, calculatedTop = 2, Handled = 3 };
enum class ElementAlignH : int { left = 0, center = 1, right = 2 };
enum class ElementAlignV : int { top = 0, middle = 1, bottom = 2 };
enum class CropMode : int { none = 0, fullCrop = 1, onlyVisual = 2 };
enum class PointTestType : int { rectangle = 0, ellipsoid = 1, horizotnalHexogon = 2 };
enum class CursorType : int {
    inherit = 0,
    none = 1,
    arrow = 2,
    text = 3,
    pointer = 4,
    search = 5,
    scrollRight = 6,
    scrollLeft = 7,
    scrollUp = 8,
    scrollDown = 9,
    hand = 10,
    useItem = 11,
    move = 12,
    rotate = 13,
    getInfo = 14,
};

} // namespace Nimbra::UI
