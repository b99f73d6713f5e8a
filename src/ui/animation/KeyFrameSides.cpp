#include "ui/animation/KeyFrameSides.h"

#include "ui/elements/Element.h"

namespace Nimbra::UI::Animations {

Unit ReadSide(const Element& e, Side side) {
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

void WriteSide(Element& e, Side side, Unit v) {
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

void KeepAnchorStill(Element& e, const Unit& primeLeft, const Unit& primeTop, const core::Vec2& difference) {
    const Unit h{primeLeft.value + difference.x * e.width().value / 2.0f, primeLeft.type};
    switch (e.GetAlignH()) {
    case ElementAlignH::right:
        e.Right(h);
        break;
    case ElementAlignH::center:
        e.Center(h);
        break;
    case ElementAlignH::left:
        e.Left(h);
        break;
    }
    const Unit v{primeTop.value + difference.y * e.height().value / 2.0f, primeTop.type};
    switch (e.GetAlignV()) {
    case ElementAlignV::bottom:
        e.Bottom(v);
        break;
    case ElementAlignV::middle:
        e.Middle(v);
        break;
    case ElementAlignV::top:
        e.Top(v);
        break;
    }
}

} // namespace Nimbra::UI::Animations
