#pragma once
// The fades every widget plays. Like any animation of an element, a fade waits behind
// the ones already running or queued on it and starts from where they leave it; a
// widget that must answer at once (a press) stops the element's animations first.
#include "core/Math.h"
#include "core/math/AnimationCurve.h"

#include <functional>

namespace Nimbra::UI {
class Element;
}

namespace Tarvok::GUI {

// Opacity to `alpha` over the time; no curve is linear.
void FadeTo(Nimbra::UI::Element& e, float alpha, float seconds, const core::AnimationCurve* curve = nullptr,
            std::function<void()> done = nullptr);
// Colour, opacity included, to `color` over the time.
void ColorTo(Nimbra::UI::Element& e, const core::Vec4& color, float seconds,
             const core::AnimationCurve* curve = nullptr, std::function<void()> done = nullptr);
// Shows the element and fades it in over the appear time on the ease-out curve.
void Appear(Nimbra::UI::Element& e, std::function<void()> done = nullptr);
// Fades the element out, then hides it unless another animation was queued on it
// meanwhile (a fade back in, whose element stays shown).
void FadeAway(Nimbra::UI::Element& e, float seconds, const core::AnimationCurve* curve = nullptr,
              std::function<void()> done = nullptr);
// FadeAway over the appear time on the ease-in curve.
void Disappear(Nimbra::UI::Element& e, std::function<void()> done = nullptr);

} // namespace Tarvok::GUI
