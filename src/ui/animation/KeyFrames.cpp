#include "ui/animation/KeyFrames.h"

#include "ui/animation/KeyFrameSides.h"
#include "ui/elements/Element.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbra::UI::Animations {

namespace {
float Lerp(float a, float b, float p) { return a + (b - a) * p; }
float Clamp01(float p) { return std::clamp(p, 0.0f, 1.0f); }

} // namespace

void UnitKey::Init(Element& target) {
    KeyFrame::Init(target);
    if (side_ == Side::middle && target.GetAlignV() != ElementAlignV::middle)
        throw std::logic_error("DefaultAnimation init exception");
    const Unit u = ReadSide(target, side_);
    start_ = u.value;
    type_ = u.type;
}

void UnitKey::Update(float p) {
    if (Element* e = target.Get()) WriteSide(*e, side_, {Lerp(start_, end_, p), type_});
}

void Opacity::Init(Element& target) {
    KeyFrame::Init(target);
    start_ = target.color().a;
}

void Opacity::Update(float p) {
    Element* e = target.Get();
    if (!e) return;
    e->SetOpacity(curve_ ? curve_->Evaluate(p) : Lerp(start_, end_, Clamp01(p)));
}

void Color::Init(Element& target) {
    KeyFrame::Init(target);
    if (needInit_) start_ = target.color();
}

void Color::Update(float p) {
    if (Element* e = target.Get()) e->SetColor(start_ + (end_ - start_) * Clamp01(p));
}

void Saturation::Init(Element& target) {
    KeyFrame::Init(target);
    if (needInit_) start_ = target.saturation();
}

void Saturation::Update(float p) {
    if (Element* e = target.Get()) e->saturation(Lerp(start_, end_, Clamp01(p)));
}

void Rotation::Init(Element& target) {
    KeyFrame::Init(target);
    start_ = target.rotationAngle();
}

void Rotation::Update(float p) {
    if (Element* e = target.Get()) e->SetRotation(Lerp(start_, end_, Clamp01(p)));
}

void Scale::Init(Element& target) {
    KeyFrame::Init(target);
    if (!startGiven_) start_ = target.scale();
    if (sync_) {
        primeLeft_ = target.horizontalRaw();
        primeTop_ = target.verticalRaw();
        primeScale_ = target.scale();
    }
}

void Scale::Update(float p) {
    Element* e = target.Get();
    if (!e) return;
    const core::Vec2 s = start_ + (end_ - start_) * Clamp01(p);
    if (sync_) KeepAnchorStill(*e, primeLeft_, primeTop_, primeScale_ - s);
    e->SetScale(s);
}

void Scrolling::Init(Element& target) {
    KeyFrame::Init(target);
    start_ = {target.scrollX(), target.scrollY()};
}

void Scrolling::Update(float p) {
    Element* e = target.Get();
    if (!e) return;
    const core::Vec2 v = start_ + (end_ - start_) * Clamp01(p);
    e->SetScrollX(v.x);
    e->SetScrollY(v.y);
}

void PixrlCorrection::Init(Element& target) {
    KeyFrame::Init(target);
    start_ = target.padding();
    end_ = {end_.left - start_.left, end_.top - start_.top, end_.right - start_.right,
            end_.bottom - start_.bottom, end_.unitType};
}

void PixrlCorrection::Update(float p) {
    if (Element* e = target.Get())
        e->Padding({start_.left + end_.left * p, start_.top + end_.top * p, start_.right + end_.right * p,
                    start_.bottom + end_.bottom * p, start_.unitType});
}

void PerspectiveScale::Init(Element& target) {
    KeyFrame::Init(target);
    target.PrepareToPerspective();
}

void PerspectiveScale::Update(float p) {
    Element* e = target.Get();
    if (!e) return;
    const core::Vec2 centre = e->v2Position() + e->v2Size() * 0.5f;
    const core::Vec2 s = start_ + (end_ - start_) * p;
    e->SetPerspectiveMatrix(centre, core::Vec4(s.x, s.y, 0.0f, 0.0f));
}

void Perspective::Update(float p) {
    if (Element* e = target.Get()) e->SetPerspectiveRotation(PerspectiveParams::Lerp(src_, dst_, p));
}

void CropRect::Update(float p) {
    Element* e = target.Get();
    if (!e) return;
    const StyleRect r = StyleRect::Lerp(start_, end_, p);
    e->cropRect(r);
    e->Crop(r);
    for (Element* c = e->firstChild(); c; c = c->nextElement())
        CropSubtree(*c, r);
}

void CropRect::CropSubtree(Element& e, const StyleRect& parentCrop) {
    StyleRect c = e.parentNode()->cropRect();
    c.left = std::max(c.left, parentCrop.left);
    c.top = std::max(c.top, parentCrop.top);
    c.right = std::min(c.right, parentCrop.right);
    c.bottom = std::min(c.bottom, parentCrop.bottom);
    e.cropRect(c);
    e.Crop(parentCrop);
    for (Element* child = e.firstChild(); child; child = child->nextElement())
        CropSubtree(*child, c);
}

void Stencil_Fade::Update(float p) {
    Element* e = target.Get();
    if (!e) return;
    const float t = Clamp01(p);
    e->SetStencilFade(Lerp(start_.x, end_.x, t), Lerp(start_.y, end_.y, t));
}

void SetVisibility::Update(float p) {
    Element* e = target.Get();
    if (!e || !(p >= 1.0f)) return;
    if (visibility_) {
        e->Show();
    } else {
        e->Hide();
    }
}

} // namespace Nimbra::UI::Animations
