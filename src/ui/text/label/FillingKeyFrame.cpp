/*
 * Blends a label's text colours between a start and an end style. The constructors store the end
 * colours, and the start ones too if given; otherwise Init reads them from the label. Update then
 * mixes the pair and writes the result back to the label, with one colour or two depending on the
 * filling kind.
 */
#include "ui/text/label/FillingKeyFrame.h"

#include "core/Log.h"
#include "ui/text/label/Label.h"

#include <algorithm>

namespace Nimbra::UI::Animations {

namespace {
const char* FillingName(FontColorFilling filling) {
    switch (filling) {
    case FontColorFilling::none:
        return "none";
    case FontColorFilling::solid:
        return "solid";
    case FontColorFilling::verticalGradient:
        return "verticalGradient";
    case FontColorFilling::horizontalHradient:
        return "horizontalHradient";
    }
    return "unknown";
}

void LogMismatch(FontColorFilling from, FontColorFilling to) {
    core::Log::Error("Can't animate different CollorFillinStyles:{}->{}", FillingName(from), FillingName(to));
}

// Depends on the numeric order of the enumerators: values above 1 count as gradients.
bool IsGradient(FontColorFilling filling) { return static_cast<int>(filling) > 1; }
} // namespace

// An end style that is not a gradient keeps the defaults: solid filling and one colour.
ColorFillingStyle::ColorFillingStyle(const UI::ColorFillingStyle& endCFS)
    : firstColor_endValue(endCFS.firstColor) {
    if (IsGradient(endCFS.filling)) {
        secondColor_endValue = endCFS.secondColor;
        filling = endCFS.filling;
        solidColor_ = false;
    }
}

ColorFillingStyle::ColorFillingStyle(const UI::ColorFillingStyle& startCFS,
                                     const UI::ColorFillingStyle& endCFS)
    : needInit_(false) {
    // Both styles are known here, so the kinds are compared at once rather than in Init.
    if (startCFS.filling != endCFS.filling) {
        LogMismatch(startCFS.filling, endCFS.filling);
        return;
    }
    firstColor_startValue = startCFS.firstColor;
    firstColor_endValue = endCFS.firstColor;
    if (IsGradient(endCFS.filling)) {
        secondColor_startValue = startCFS.secondColor;
        secondColor_endValue = endCFS.secondColor;
        filling = endCFS.filling;
        solidColor_ = false;
    }
}

void ColorFillingStyle::Init(Element& element) {
    KeyFrame::Init(element);
    auto* label = dynamic_cast<Label*>(&element);
    label_ = label;
    if (!label) {
        core::Log::Error("Can't animate CollorFillinStyles by not Labeled Element");
        return;
    }
    // With a given start style the label's own colours are not read.
    if (!needInit_) return;
    const FontColorFilling current = label->fontParams.style.colorFilling;
    if (current != filling) {
        LogMismatch(current, filling);
        return;
    }
    firstColor_startValue = label->fontParams.style.textColor;
    if (!solidColor_) secondColor_startValue = label->fontParams.style.textColor2;
}

void ColorFillingStyle::Update(float p) {
    Label* label = label_.Get();
    // The label is held weakly, so an animation that outlives it, or never had one, does nothing.
    if (!label) return;
    // Progress outside 0 to 1 is held at the ends. A channel going from 0.2 to 1.0 is 0.4 at
    // p=0.25 and stays 1.0 at p=1.2.
    const float t = std::clamp(p, 0.0f, 1.0f);
    const core::Vec4 c1 = firstColor_startValue + (firstColor_endValue - firstColor_startValue) * t;
    if (solidColor_) {
        label->SetColorFilling(c1, FontColorFilling::solid);
        return;
    }
    const core::Vec4 c2 = secondColor_startValue + (secondColor_endValue - secondColor_startValue) * t;
    label->SetColorFilling(c1, c2, filling);
}

} // namespace Nimbra::UI::Animations
