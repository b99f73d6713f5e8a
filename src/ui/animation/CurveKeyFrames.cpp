#include "ui/animation/CurveKeyFrames.h"

#include "ui/animation/KeyFrameSides.h"
#include "ui/elements/Element.h"

namespace Nimbra::UI::Animations {

void OffsetCustom::Init(Element& target) {
    KeyFrame::Init(target);
    type_ = ReadSide(target, side_).type;
}

void OffsetCustom::Update(float p) {
    if (Element* e = target.Get()) WriteSide(*e, side_, {curve_.Evaluate(p), type_});
}

void RotationCustom::Update(float p) {
    if (Element* e = target.Get()) e->SetRotation(curve_ ? curve_->Evaluate(p) : 0.0f);
}

void ScaleCustom::Init(Element& target) {
    KeyFrame::Init(target);
    if (sync_) {
        primeLeft_ = target.horizontalRaw();
        primeTop_ = target.verticalRaw();
        primeScale_ = target.scale();
    }
}

void ScaleCustom::Update(float p) {
    Element* e = target.Get();
    if (!e) return;
    if (saparate_) {
        e->SetScale({curveX_ ? curveX_->Evaluate(p) : 1.0f, curveY_ ? curveY_->Evaluate(p) : 1.0f});
        return;
    }
    const float v = curveAmbi_->Evaluate(p);
    // The one difference from the prime scale moves both offsets.
    if (sync_) KeepAnchorStill(*e, primeLeft_, primeTop_, core::Vec2(primeScale_.x - v));
    e->SetScale({v, v});
}

void PerspectiveScaleByCurve::Init(Element& target) {
    KeyFrame::Init(target);
    target.PrepareToPerspective();
}

void PerspectiveScaleByCurve::Update(float p) {
    Element* e = target.Get();
    if (!e) return;
    const core::Vec2 centre = e->v2Position() + e->v2Size() * 0.5f;
    e->SetPerspectiveMatrix(centre,
                            core::Vec4(scaleCurveX_.Evaluate(p), scaleCurveY_.Evaluate(p), 0.0f, 0.0f));
}

} // namespace Nimbra::UI::Animations
