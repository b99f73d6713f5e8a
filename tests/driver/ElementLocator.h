#pragma once
// Finds a shown element of the active GUI by name and gives its centre in screen
// pixels from the bottom left, the way touches report positions.
#include "core/Math.h"

#include <optional>
#include <string_view>

namespace Nimbra::UI {
class Element;
}

namespace driver {

// The middle of an element, or the point at that share of its height, in screen
// pixels from the bottom left.
core::Vec2 TouchPoint(const Nimbra::UI::Element& element, float down = 0.5f);
// True when neither the element nor any element it lies in is hidden or removed.
bool ShownWithItsParents(const Nimbra::UI::Element& element);
// The first shown element of that name in tree order, or null.
Nimbra::UI::Element* FindShownElement(std::string_view name);
std::optional<core::Vec2> LocateElement(std::string_view name);

} // namespace driver
