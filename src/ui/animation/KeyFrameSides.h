#pragma once
// Reading and writing an element's offset or size by side, shared by the key frames.
#include "ui/animation/KeyFrames.h"

namespace Nimbra::UI::Animations {

Unit ReadSide(const Element& e, Side side);
void WriteSide(Element& e, Side side, Unit v);
// Moves the element's anchored offsets by half the scale lost on each axis, so a
// scaled element stays centred where it was: the offsets are the prime ones plus
// difference x the stored size / 2.
void KeepAnchorStill(Element& e, const Unit& primeLeft, const Unit& primeTop, const core::Vec2& difference);

} // namespace Nimbra::UI::Animations
