#include "ui/text/label/LabelKeyFrames.h"

#include "ui/text/label/Label.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Nimbra::UI::Animations {

void LabelEffectKey::Init(Element& element) {
    auto* label = dynamic_cast<Label*>(&element);
    targetLabel = label;
    if (!label) throw std::invalid_argument(std::string("Need Label as target ") + name_);
    target = &element;
}

void LabelEffectKey::Update(float progress) {
    Label* label = targetLabel.Get();
    if (!label) return;
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    const core::Vec4 color = colorS + (colorE - colorS) * clamped;
    Apply(*label, color, widthS + (widthE - widthS) * progress, smoothS + (smoothE - smoothS) * progress,
          progress);
}

void Overglow::Apply(Label& label, const core::Vec4& color, float width, float smooth, float) {
    label.SDF_Effect_Overglow(color, width, smooth);
}

void Stroke::Apply(Label& label, const core::Vec4& color, float width, float smooth, float) {
    label.SDF_Effect_Stroke(color, width, smooth);
}

void Shadow::Apply(Label& label, const core::Vec4& color, float width, float smooth, float progress) {
    label.SDF_Effect_DropShadow(color, width, smooth, offsetS + offsetD * progress);
}

} // namespace Nimbra::UI::Animations
