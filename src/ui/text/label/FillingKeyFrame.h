#pragma once
// Animates a label's text colour filling: a solid colour, or both colours of a
// gradient, from what the label shows (or a given start) towards an end style.
// The start and end must be fillings of one kind; anything else is logged and the
// colours stay transparent black.
#include "ui/animation/Animation.h"
#include "ui/text/label/ColorFillingStyle.h"

namespace Nimbra::UI {
class Label;
}

namespace Nimbra::UI::Animations {

class ColorFillingStyle : public KeyFrame {
public:
    // From the label's filling at the start of the animation.
    explicit ColorFillingStyle(const UI::ColorFillingStyle& endCFS);
    ColorFillingStyle(const UI::ColorFillingStyle& startCFS, const UI::ColorFillingStyle& endCFS);

    void Init(Element& target) override;
    void Update(float p) override;

    core::Vec4 firstColor_startValue{0.0f}, firstColor_endValue{0.0f};
    core::Vec4 secondColor_startValue{0.0f}, secondColor_endValue{0.0f};
    FontColorFilling filling = FontColorFilling::solid;

private:
    core::Weak<Label> label_;
    bool needInit_ = true;
    bool solidColor_ = true;
};

} // namespace Nimbra::UI::Animations
