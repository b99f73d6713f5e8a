#pragma once
// Caption colour changes that run beside a label's own fades: each runs on a
// separate runner element and writes to the label, so a press tint or an inactive
// filling never cancels the caption's appear fade.
#include "core/Math.h"
#include "core/Ref.h"

namespace Nimbra::UI {
class ColorFillingStyle;
class Element;
class Label;
} // namespace Nimbra::UI

namespace Tarvok::GUI {

// The label's colour filling becomes `filling`, at once or over the appear time.
void TweenFilling(Nimbra::UI::Element& runner, Nimbra::UI::Label& label,
                  const core::Ref<Nimbra::UI::ColorFillingStyle>& filling, bool animate);
// The label's tint moves to the colour's red, green and blue; its opacity stays.
void TweenTint(Nimbra::UI::Element& runner, Nimbra::UI::Label& label, const core::Vec4& color, float seconds);
// A plain invisible child that runs such changes.
Nimbra::UI::Element& MakeTweenRunner(Nimbra::UI::Element& parent);

} // namespace Tarvok::GUI
