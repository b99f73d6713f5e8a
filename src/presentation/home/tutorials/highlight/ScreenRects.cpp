#include "presentation/home/tutorials/highlight/ScreenRects.h"

#include "engine/render/Mesh.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/kit/tap/IInteractable.h"
#include "ui/elements/Element.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Tarvok::GUI::Tutorial {

namespace UI = Nimbra::UI;

namespace {

// Below this an element is taken as faded out.
constexpr float kSeenAlpha = 0.05f;
// A control this share of the screen or more is a catcher behind a window, not a button.
constexpr float kCatcherShare = 0.4f;
// A window this share of the screen or more hides what is drawn under it.
constexpr float kCoveringShare = 0.9f;

ScreenRect FromStyle(const UI::StyleRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The clip the element is drawn in: its parent's, or for an element drawn outside its
// parent's clip the one of the element it names, else the screen.
ScreenRect ClipOf(const UI::Element& e) {
    const UI::Element* parent = e.parentNode();
    if (!parent) return {-1e9f, -1e9f, 1e9f, 1e9f};
    if (e.isOuterElement()) {
        if (const UI::Element* by = e.clippingBy()) return FromStyle(by->cropRect());
        const UI::Element* a = parent;
        while (a->parentNode())
            a = a->parentNode();
        return FromStyle(a->cropRect());
    }
    return FromStyle(parent->cropRect());
}

} // namespace

ScreenRect ScreenRect::Intersection(const ScreenRect& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
}

float ScreenRect::OverlapArea(const ScreenRect& o) const {
    const ScreenRect both = Intersection(o);
    return both.Empty() ? 0.0f : both.Width() * both.Height();
}

ScreenRect ScreenRect::United(const ScreenRect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
}

ScreenRect ShownRect(const UI::Element& element) {
    return FromStyle(element.ToScreen(element.clientRect())).Intersection(ClipOf(element));
}

ScreenRect TextRect(const UI::Label& label) {
    if (label.text().empty()) return {};
    const engine::Mesh* mesh = label.textMesh().mesh.Get();
    if (!mesh || mesh->VertexCount() == 0) return {};
    // The letters' quads lie from the label's corner, y down as on the screen.
    const engine::Bounds& bounds = mesh->LocalBounds();
    const core::Vec2 at = label.v2Position();
    const core::Vec2 a = label.ToScreen(at + core::Vec2(bounds.min.x, bounds.min.y));
    const core::Vec2 b = label.ToScreen(at + core::Vec2(bounds.max.x, bounds.max.y));
    const ScreenRect letters{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return letters.Intersection(ClipOf(label));
}

bool Seen(const UI::Element& element) {
    if (!element.realVisible() || element.IsRemoved()) return false;
    float alpha = 1.0f;
    for (const UI::Element* e = &element; e; e = e->parentNode())
        alpha *= e->color().a;
    return alpha >= kSeenAlpha;
}

std::vector<ShownThing> ShownThings(UI::Element& root, std::initializer_list<const UI::Element*> leftOut) {
    std::vector<ShownThing> found;
    const float screen = UI::Metrics::screenWidth * UI::Metrics::screenHeight;
    const auto isLeftOut = [&](const UI::Element& e) {
        return std::find(leftOut.begin(), leftOut.end(), &e) != leftOut.end();
    };
    // A control that holds one left out, as a list holds the row pointed at, stands
    // for that one.
    const auto holdsLeftOut = [&](const UI::Element& e) {
        return std::any_of(leftOut.begin(), leftOut.end(),
                           [&](const UI::Element* l) { return l && l->IsChild(e); });
    };
    // The full-screen window on top hides all drawn under it.
    int covered = std::numeric_limits<int>::min();
    const std::function<void(const UI::Element&)> findWindows = [&](const UI::Element& e) {
        if (isLeftOut(e) || !e.realVisible() || e.IsRemoved()) return;
        if (dynamic_cast<const Nimbra::Statistic::IWindowView*>(&e) && Seen(e)) {
            const ScreenRect r = ShownRect(e);
            if (r.Width() * r.Height() >= kCoveringShare * screen)
                covered = std::max(covered, e.curentZIndex());
        }
        for (const UI::Element* child = e.firstChild(); child; child = child->nextElement())
            findWindows(*child);
    };
    findWindows(root);
    const auto wholeOf = [&](UI::Element& e) {
        UI::Element* whole = &e;
        for (UI::Element* a = &e; a && a != &root; a = a->parentNode())
            if (dynamic_cast<const Components::IInteractable*>(a) && !holdsLeftOut(*a)) whole = a;
        return whole;
    };
    const std::function<void(UI::Element&)> walk = [&](UI::Element& e) {
        if (isLeftOut(e) || !e.realVisible() || e.IsRemoved()) return;
        if (Seen(e) && e.curentZIndex() >= covered) {
            ScreenRect r;
            if (const auto* label = dynamic_cast<const UI::Label*>(&e))
                r = TextRect(*label);
            else if (dynamic_cast<const Components::IInteractable*>(&e) && !holdsLeftOut(e)) {
                r = ShownRect(e);
                if (r.Width() * r.Height() >= kCatcherShare * screen) r = {};
            }
            if (!r.Empty()) found.push_back({r, &e, wholeOf(e)});
        }
        for (UI::Element* child = e.firstChild(); child; child = child->nextElement())
            walk(*child);
    };
    walk(root);
    return found;
}

std::vector<ScreenRect> ReadOrTapped(UI::Element& root, std::initializer_list<const UI::Element*> leftOut) {
    std::vector<ScreenRect> rects;
    for (const ShownThing& thing : ShownThings(root, leftOut))
        rects.push_back(thing.rect);
    return rects;
}

} // namespace Tarvok::GUI::Tutorial
