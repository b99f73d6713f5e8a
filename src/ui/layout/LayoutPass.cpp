/*
 * Walks the element tree and lays out what is flagged: _bnr asks for the element itself,
 * bChildNeedRebuild says that something below it is due. RebuildChild descends along these flags
 * until it meets a _bnr element; RebuildElem then computes size, position, depth, screen frame and
 * clip from the parent's values, and ForcedRebuildChild repeats this for the children. The rebuild
 * event follows the walk over the children.
 */
#include "ui/layout/LayoutPass.h"

#include "framework/develop/DevTools.h"
#include "ui/elements/Element.h"
#include "ui/elements/ScreenPixels.h"

#include "engine/render/Material.h"

#include <cmath>

namespace Nimbra::UI {

namespace {

void Warn(const std::string& header, const std::string& content = "") {
    Develop::DevTools::Report(header, content, Develop::ReportLevel::warning);
}

// Pixels of a length, or false for a unit layout does not take.
bool ToPixels(Unit u, float parentSpan, float& out) {
    // A percentage is taken of the parent's span: 25 percent of 400 gives 100. On false, out keeps
    // the caller's value.
    if (u.type == UnitType::percent) {
        out = u.value * parentSpan * 0.01f;
        return true;
    }
    const std::optional<float> pixels = ScreenPixels(u);
    if (pixels) out = *pixels;
    return pixels.has_value();
}

// Every side of the padding is scaled by one factor from its unit.
float PaddingFactor(UnitType type) {
    if (const std::optional<float> factor = ScreenPixels(Unit(1.0f, type))) return *factor;
    throw std::invalid_argument(std::string("Unit not implement ") + UnitTypeName(type));
}

// Halves go to the even neighbour, as the layout has always rounded sizes.
float RoundHalfEven(float v) { return std::nearbyint(v); }

std::string Hierarchy(const Element& e) {
    std::string path;
    for (const Element* p = &e; p; p = p->parentNode())
        path = p->name() + (path.empty() ? "" : "/" + path);
    return "hierarhy: " + path;
}

// An offset in a unit layout does not take counts as 0; `header` names the side.
float Offset(Unit u, float span, const Element& e, const char* header) {
    float v = 0.0f;
    if (!ToPixels(u, span, v)) {
        Warn(header + e.name());
        return 0.0f;
    }
    return v;
}

} // namespace

void LayoutPass::TryBuild(Element& root, Element& root3d, Event& event) {
    // The two roots are not laid out here, only what is below them, so their own _bnr is cleared
    // by hand.
    if (root.bChildNeedRebuild) {
        RebuildChild(root, event);
        root._bnr = false;
    }
    if (root3d.bChildNeedRebuild) {
        RebuildChild(root3d, event);
        root3d._bnr = false;
    }
}

void LayoutPass::RebuildChild(Element& element, Event& event) {
    if (!element.firstChild_) {
        element.bChildNeedRebuild = false;
        return;
    }
    // Handlers run during the walk and may remove elements; the references keep this element, the
    // current child and the saved sibling alive.
    core::Ref<Element> keep(&element);
    bool laid = false;
    for (core::Ref<Element> c = element.firstChild_; c;) {
        core::Ref<Element> next = c->next_;
        if (c->_bnr) {
            RebuildElem(*c, event);
            laid = true;
        } else if (c->bChildNeedRebuild) {
            RebuildChild(*c, event);
        }
        // The sibling was read before the handlers ran. If it has another parent by now, the walk
        // ends instead of following its links into a foreign list.
        c = next && next->parent_ == &element ? next : core::Ref<Element>();
    }
    element.bChildNeedRebuild = false;
    // Only a direct child laid out raises the event here; for changes deeper down the nearer
    // parent has raised it.
    if (laid) {
        event.eventType(EventType::rebuild);
        element.HandleEvent(event);
    }
}

void LayoutPass::ForcedRebuildChild(Element& element, Event& event) {
    core::Ref<Element> keep(&element);
    for (core::Ref<Element> c = element.firstChild_; c;) {
        core::Ref<Element> next = c->next_;
        RebuildElem(*c, event);
        c = next && next->parent_ == &element ? next : core::Ref<Element>();
    }
    element.bChildNeedRebuild = false;
    event.eventType(EventType::rebuild);
    element.HandleEvent(event);
}

void LayoutPass::RebuildElem(Element& e, Event& event) {
    // Returns with _bnr still set, so the request stays on the element while it is hidden.
    if (!e.realVisible_) return;
    e._bnr = false;
    const float k = PaddingFactor(e._padding.unitType);
    const float pl = e._padding.left * k, pt = e._padding.top * k, pr = e._padding.right * k,
                pb = e._padding.bottom * k;
    e.calcelatedOffsetTop = 0.0f;

    Element* parent = e.parent_;
    const StyleRect parentClient = parent ? parent->_clientRect : StyleRect{};
    const float W = parentClient.Width(), H = parentClient.Height();

    float w = e.v2Size_.x, h = e.v2Size_.y;
    if (!ToPixels(e.width_, W, w)) {
        w = e.v2Size_.x;
        Warn("GUI-> Invalid width of element " + e.name_, Hierarchy(e));
    }
    if (!ToPixels(e.height_, H, h)) {
        h = e.v2Size_.y;
        Warn("GUI-> Invalid height of element " + e.name_, Hierarchy(e));
    }
    if (!e._is3d) {
        // Padding narrows a flat element: width 100 with 10 left and 5 right gives 85. A 3D one
        // keeps its size unrounded.
        w = RoundHalfEven(w - pl - pr);
        h = RoundHalfEven(h - pt - pb);
    }
    e.ApplySize({w, h});
    // Read back after ApplySize, because the alignment below must use the size that was stored.
    w = e.v2Size_.x;
    h = e.v2Size_.y;

    float x = 0.0f, y = 0.0f;
    switch (e.alighH) {
    case ElementAlignH::left:
        x = pl + Offset(e._left, W, e, "GUI-> Invalid unit type for left of element ");
        break;
    case ElementAlignH::center:
        x = W / 2.0f - w / 2.0f + Offset(e._left, W, e, "GUI-> Invalid unit type for center of element ");
        break;
    case ElementAlignH::right:
        // With W 200, w 50, offset 5 and right padding 10, x is 135; the centred case leaves
        // padding out.
        x = W - Offset(e._left, W, e, "GUI-> Invalid unit type for right of element ") - w - pr;
        break;
    }
    switch (e.alighV) {
    case ElementAlignV::top:
        y = pt + Offset(e._top, H, e, "GUI-> Invalid unit type for top of element ");
        break;
    case ElementAlignV::middle:
        y = H / 2.0f - h / 2.0f + Offset(e._top, H, e, "GUI-> Invalid unit type for middle of element ");
        break;
    case ElementAlignV::bottom:
        y = H - Offset(e._top, H, e, "GUI-> Invalid unit type for bottom of element ") - h - pb;
        break;
    }
    // Measured before scrolling is subtracted, so the extent does not change as the parent
    // scrolls.
    e.boundsInParent_ = {x + w, y + h};
    if (parent) {
        x -= parent->_scrollX;
        y -= parent->_scrollY;
    }
    e.curentZIndex_ = (parent ? parent->curentZIndex_ : 0) + e._zIndex;
    if (e._is3d) {
        if (e.material_) e.material_->SetRenderQueue(e.curentZIndex_ + 3010);
    } else {
        x = std::floor(x);
        y = std::floor(y);
    }
    e.ApplyPosition({x, y});

    // The parent's scale shrinks or grows its subtree about the parent's corner.
    if (parent && !e._is3d) {
        e.frameScale_ = parent->frameScale_ * parent->scale_;
        // Keeps the parent's corner in place: with the corner at 100 both in layout and on screen
        // and a scale of 0.5, the offset is 50, and 100 * 0.5 + 50 is 100 again.
        e.frameOffset_ = parent->ToScreen(parent->v2Position_) - parent->v2Position_ * e.frameScale_;
    } else {
        e.frameScale_ = core::Vec2(1.0f);
        e.frameOffset_ = core::Vec2(0.0f);
    }

    // Clip source: the parent's crop, or for an outer element its clipping element's
    // or the nearest ancestor's that is not itself outer.
    StyleRect s = parent ? parent->cropRect_ : StyleRect::Unbounded();
    if (e.isOuterElement_ && parent) {
        if (Element* by = e.clippingBy_.Get()) {
            s = by->cropRect_;
        } else {
            const Element* a = parent->parent_;
            // The search starts above the parent; if it runs out of ancestors, the parent's crop
            // serves.
            while (a && a->isOuterElement_)
                a = a->parent_;
            s = a ? a->cropRect_ : parent->cropRect_;
        }
    }
    StyleRect c = e._clientRect;
    if (e.scale_.x != 1.0f) c.right = c.left + (c.right - c.left) * e.scale_.x;
    if (e.scale_.y != 1.0f) c.bottom = c.top + (c.bottom - c.top) * e.scale_.y;
    // A mirroring scale draws the subtree on the other side of the corner: the clip
    // covers that side, the right way up, as on the screen.
    c = e.ToScreen(c);
    c.left = std::max(c.left, s.left);
    c.top = std::max(c.top, s.top);
    c.right = std::min(c.right, s.right);
    c.bottom = std::min(c.bottom, s.bottom);
    e.cropRect_ = c;
    e.Crop(s);
    // Comes last, because the children read this element's client rectangle, depth, frame and
    // crop.
    ForcedRebuildChild(e, event);
}

} // namespace Nimbra::UI
