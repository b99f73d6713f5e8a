#pragma once
// Key frames that animate a label's distance-field effects: colour follows the
// progress clamped to 0..1, width, smoothing and offset follow it unclamped.
#include "ui/animation/Animation.h"

#include "core/Math.h"

namespace Nimbra::UI {
class Label;
}

namespace Nimbra::UI::Animations {

class LabelEffectKey : public KeyFrame {
public:
    LabelEffectKey(const char* name, const core::Vec4& colorS, float widthS, float smoothS,
                   const core::Vec4& colorE, float widthE, float smoothE)
        : colorS(colorS)
        , colorE(colorE)
        , widthS(widthS)
        , widthE(widthE)
        , smoothS(smoothS)
        , smoothE(smoothE)
        , name_(name) {}
    // Throws "Need Label as target <name>" for any other element.
    void Init(Element& target) override;
    void Update(float progress) override;

    core::Vec4 colorS, colorE;
    float widthS, widthE, smoothS, smoothE;
    core::Weak<Label> targetLabel;

protected:
    virtual void Apply(Label& label, const core::Vec4& color, float width, float smooth, float progress) = 0;

private:
    const char* name_;
};

class Overglow : public LabelEffectKey {
public:
    Overglow(const core::Vec4& colorS, float widthS, float smoothS, const core::Vec4& colorE, float widthE,
             float smoothE)
        : LabelEffectKey("Overglow", colorS, widthS, smoothS, colorE, widthE, smoothE) {}

protected:
    void Apply(Label& label, const core::Vec4& color, float width, float smooth, float progress) override;
};

class Stroke : public LabelEffectKey {
public:
    Stroke(const core::Vec4& colorS, float widthS, float smoothS, const core::Vec4& colorE, float widthE,
           float smoothE)
        : LabelEffectKey("Stroke", colorS, widthS, smoothS, colorE, widthE, smoothE) {}

protected:
    void Apply(Label& label, const core::Vec4& color, float width, float smooth, float progress) override;
};

class Shadow : public LabelEffectKey {
public:
    Shadow(const core::Vec4& colorS, float widthS, float smoothS, const core::Vec2& offsetS,
           const core::Vec4& colorE, float widthE, float smoothE, const core::Vec2& offsetE)
        : LabelEffectKey("Shadow", colorS, widthS, smoothS, colorE, widthE, smoothE)
        , offsetS(offsetS)
        , offsetD(offsetE - offsetS) {}

    core::Vec2 offsetS, offsetD;

protected:
    void Apply(Label& label, const core::Vec4& color, float width, float smooth, float progress) override;
};

} // namespace Nimbra::UI::Animations
