/*
 * Declares a horizontal and a vertical bar that share one design: the constructor notes the zone
 * and an optional length, SetUp creates the bar element, and Follow repositions it on scrolling.
 * The colour setters, the fades and bar() all use the element made in SetUp, so they may be called
 * only after it.
 */
#pragma once
// The scroll position of a scrolling zone as a slim bar beside it, as long as the
// visible share of the content (within 15 to 85 %), hidden when everything fits.
// The caller appends the bar next to its zone.
#include "ui/drawables/Panel.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/elements/Rect.h"

namespace Tarvok::GUI::Helpers {

class ScrollBarHorizontal : public Nimbra::UI::Chain<ScrollBarHorizontal, Nimbra::UI::Rect> {
public:
    // These limits are percentages of the holder and apply to a measured length only; one passed
    // to the constructor is used as given.
    static constexpr float MAX_WIDTH = 85.0f;
    static constexpr float MIN_WIDTH = 15.0f;
    // The vertical bar takes its colour from here too.
    static constexpr core::Vec4 kBarColor{0.1451f, 0.3098f, 0.4706f, 1.0f};

    // A width of 0 or less asks for measuring; a positive one is the bar's length in percent.
    explicit ScrollBarHorizontal(Nimbra::UI::ScrollingZoneHorizontal& zone,
                                 float scrollBarPercentWidth = 0.0f)
        : _scrollBarWidth(scrollBarPercentWidth)
        , scrollingZone_(&zone) {}
    ~ScrollBarHorizontal() override;

    ScrollBarHorizontal& SetScrollBarColor(const core::Vec4& color);
    void Appear();
    void Desappear();
    Nimbra::UI::StretchHorizontal& bar() const { return *_scrollbar; }
    float barWidth() const { return _scrollBarWidth; }

protected:
    void SetUp() override;

private:
    void Measure();
    void Follow();

    // Stays at 0 when the content fits, so barWidth() tells a length only once a bar is in use.
    float _scrollBarWidth;
    // Weak, so the bar does not keep its zone alive and Follow does nothing once the zone is gone.
    core::Weak<Nimbra::UI::ScrollingZoneHorizontal> scrollingZone_;
    core::Ref<Nimbra::UI::StretchHorizontal> _scrollbar;
};

class ScrollBarVertical : public Nimbra::UI::Chain<ScrollBarVertical, Nimbra::UI::Rect> {
public:
    static constexpr float MAX_HEIGHT = 85.0f;
    static constexpr float MIN_HEIGHT = 15.0f;

    explicit ScrollBarVertical(Nimbra::UI::ScrollingZoneVertical& zone, float scrollBarPercentHeight = 0.0f)
        : _scrollBarHeight(scrollBarPercentHeight)
        , scrollingZone_(&zone) {}
    ~ScrollBarVertical() override;

    ScrollBarVertical& SetScrollBarColor(const core::Vec4& color);
    void Appear();
    void Desappear();
    Nimbra::UI::StretchVertical& bar() const { return *_scrollbar; }
    float barHeight() const { return _scrollBarHeight; }

protected:
    void SetUp() override;

private:
    void Follow();

    // In percent of the holder, either from the constructor or set by SetUp when the content is
    // longer than the zone.
    float _scrollBarHeight;
    core::Weak<Nimbra::UI::ScrollingZoneVertical> scrollingZone_;
    core::Ref<Nimbra::UI::StretchVertical> _scrollbar;
};

} // namespace Tarvok::GUI::Helpers
