#include "ui/animation/KeyFrames.h"

#include "ui/elements/Element.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbra::UI::Animations {

namespace {
float Lerp(float a, float b, float p) { return a + (b - a) * p; }
float Clamp01(float p) { return std::clamp(p, 0.0f, 1.0f); }

Unit Read(const Element& e, Side side) {
    switch (side) {
    case Side::left:
        return e.left();
    case Side::top:
        return e.top();
    case Side::right:
        return e.right();
    case Side::bottom:
        return e.bottom();
    case Side::center:
        return e.center();
    case Side::middle:
        return e.middle();
    case Side::width:
        return e.width();
    case Side::height:
        return e.height();
    }
    return {};
}

void Write(Element& e, Side side, Unit v) {
    switch (side) {
    case Side::left:
        e.Left(v);
        break;
    case Side::top:
        e.Top(v);
        break;
    case Side::right:
        e.Right(v);
        break;
    case Side::bottom:
        e.Bottom(v);
        break;
    case Side::center:
        e.Center(v);
        break;
    case Side::middle:
        e.Middle(v);
        break;
    case Side::width:
        e.Width(v);
        break;
    case Side::height:
        e.Height(v);
        break;
    }
}
} // namespace

void UnitKey::Init(Element& target) {
    KeyFrame::Init(target);
    if (side_ == Side::middle && target.GetAlignV() != ElementAlignV::middle)
        throw std::logic_error("DefaultAnimation init exception");
    const Unit u = Read(target, side_);
    start_ = u.value;
    type_ = u.type;
}

void UnitKey::Update(float p) {
    if (Element* e = target.Get()) Write(*e, side_, {Lerp(start_, end_, p), type_});
}

void Opacity::Init(Element& target) {
    KeyFrame::Init(target);
    start_ = target.color().a;
}

void Opacity::Update(float p) {
    if (Element* e = target.Get()) e->SetOpacity(Lerp(start_, end_, Clamp01(p)));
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
    if (sync_) {
        const float dx = primeScale_.x - s.x;
        const Unit h{primeLeft_.value + dx * e->width().value / 2.0f, primeLeft_.type};
        switch (e->GetAlignH()) {
        case ElementAlignH::right:
            e->Right(h);
            break;
        case ElementAlignH::center:
            e->Center(h);
            break;
        case ElementAlignH::left:
            e->Left(h);
            break;
        }
        const float dy = primeScale_.y - s.y;
        const Unit v{primeTop_.value + dy * e->height().value / 2.0f, primeTop_.type};
        switch (e->GetAlignV()) {
        case ElementAlignV::bottom:
            e->Bottom(v);
            break;
        case ElementAlignV::middle:
            e->Middle(v);
            break;
        case ElementAlignV::top:
            e->Top(v);
            break;
        }
    }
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
