#pragma once
// Where the things a player reads or taps lie on the screen, so that a highlight can
// put its arrow and its message where they hide none of them. Rectangles are in the
// GUI's screen pixels, y running down from the top.
#include "core/Math.h"

#include <initializer_list>
#include <vector>

namespace Nimbra::UI {
class Element;
class Label;
} // namespace Nimbra::UI

namespace Tarvok::GUI::Tutorial {

struct ScreenRect {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    static ScreenRect Around(core::Vec2 centre, core::Vec2 size) {
        return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, centre.x + size.x * 0.5f,
                centre.y + size.y * 0.5f};
    }
    bool Empty() const { return right <= left || bottom <= top; }
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    // The part both share; empty when they only touch.
    ScreenRect Intersection(const ScreenRect& o) const;
    bool Overlaps(const ScreenRect& o) const { return !Intersection(o).Empty(); }
    float OverlapArea(const ScreenRect& o) const;
    ScreenRect United(const ScreenRect& o) const;
    ScreenRect Moved(core::Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
};

// What a player sees of the element's box: scaled as its ancestors scale it and cut
// by the clip it is drawn in.
ScreenRect ShownRect(const Nimbra::UI::Element& element);
// The box of a label's letters as drawn, cut by its clip; empty when it shows none.
ScreenRect TextRect(const Nimbra::UI::Label& label);
// Whether the element is drawn at all: shown, and neither it nor an ancestor faded out.
bool Seen(const Nimbra::UI::Element& element);

// The texts and the buttons on show under the root: every label's letters and every
// control that takes taps, but for those in the subtrees left out, for controls that
// cover most of the screen (the catchers behind windows) and for what a full-screen
// window hides under it.
struct ShownThing {
    ScreenRect rect;
    // The text or the control itself.
    Nimbra::UI::Element* element = nullptr;
    // The outermost control it belongs to, or the text alone: what moves with it.
    Nimbra::UI::Element* whole = nullptr;
};
std::vector<ShownThing> ShownThings(Nimbra::UI::Element& root,
                                    std::initializer_list<const Nimbra::UI::Element*> leftOut);
// Their rectangles alone.
std::vector<ScreenRect> ReadOrTapped(Nimbra::UI::Element& root,
                                     std::initializer_list<const Nimbra::UI::Element*> leftOut);

} // namespace Tarvok::GUI::Tutorial
