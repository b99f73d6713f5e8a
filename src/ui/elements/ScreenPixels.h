#pragma once
// Pixels of a length measured against the screen alone: pixels, points and the
// screen's height or width. A percentage needs a parent, and uv, auto and invalid
// lengths have no size: those give nothing, and each caller says what that means.
#include "ui/elements/Unit.h"

#include <optional>

namespace Nimbra::UI {

std::optional<float> ScreenPixels(Unit length);

} // namespace Nimbra::UI
