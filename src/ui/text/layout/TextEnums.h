#pragma once
// How text is placed in its area and how its vertices are coloured.
namespace Nimbra::UI {

enum class TextAlign : int { left = 0, right = 1, center = 2, justify = 3 };
enum class TextVAlign : int { top = 0, middle = 1, bottom = 2 };
// horizontalHradient writes no vertex colours, like none.
enum class FontColorFilling : int { none = 0, solid = 1, verticalGradient = 2, horizontalHradient = 3 };
enum class TextDirection : int { leftToRight = 0, rightToLeft = 1 };

} // namespace Nimbra::UI
