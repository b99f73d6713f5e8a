#pragma once
// The colours of the plain panels the game draws itself, outside the skinned windows:
// a dark veil over the screen, a gold heading and pale body text.
#include "core/Math.h"

namespace Nimbra::UI::PanelColors {

inline const core::Vec4 kDim{0.02f, 0.03f, 0.07f, 0.88f};
inline const core::Vec4 kGold{0.96f, 0.86f, 0.56f, 1.0f};
inline const core::Vec4 kPale{0.78f, 0.84f, 0.92f, 1.0f};

} // namespace Nimbra::UI::PanelColors
