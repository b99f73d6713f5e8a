/*
 * Turns a sideways drag or a SwitchToPage call into a slide between two full-size pages. The drag
 * methods record the finger's offset or start a slide back; Update then moves the pages each frame
 * according to state_. dragCanceled_ acts as a lock: while it is set, new offsets and page
 * switches are ignored. Each slide leaves a callback in dragInterpolateComplited, which Update
 * runs once at the end to settle the pages.
 */
#include "ui/controls/PageSlider.h"

#include "core/Deferred.h"
#include "core/math/CurveText.h"

#include <algorithm>
#include <fmt/format.h>

namespace Nimbra::UI::Advanced {

namespace {
const core::AnimationCurve& resetCurve() {
    static const core::AnimationCurve curve =
        core::ParseCurveText("0:0:0:0;0.4994927:0.4992391:2.143289:2.143289;1:1:0:0");
    return curve;
}
} // namespace

PageSlider::PageSlider(int pageCapacity)
    : capacity_(pageCapacity) {}

void PageSlider::SetUp() {
    Chain::SetUp();
    SetName(fmt::format("PageSlider {}", iUID()));
    for (int i = 0; i < capacity_; ++i) {
        auto page = New<Rect>(owner());
        page->Style("width:100%;height:100%;").AppendTo(*this).SetName(fmt::format("Page_{}", i)).Hide();
        pages_.push_back(page);
    }
    OnFingerDrag([](Element&, Event&) {});
    state_ = State::indle;
    ShowPage(0);
    offsetThreshold = Metrics::screenHeight * kThresholdOfScreenHeight;
}

// Listeners and the pending callback are dropped before the base releases, so no slide can report
// to them afterwards.
void PageSlider::OnRelease() {
    onPageChangingStarted.Clear();
    onPageChanged.Clear();
    dragInterpolateComplited = nullptr;
    Chain::OnRelease();
}

// Hides the old page before showing the new one, so asking for the current page again still leaves
// it visible. Both events are raised at once, as there is no slide between them.
void PageSlider::ShowPage(int pageIndex) {
    Rect& page = GetPage(pageIndex);
    if (currentPage) currentPage->Hide();
    _currentPageIndex = pageIndex;
    currentPage = &page;
    // A page shown at once sits in place, wherever an earlier slide left it.
    page.Left(Unit(0.0f)).Show();
    onPageChangingStarted.Raise(*this, pageIndex);
    onPageChanged.Raise(*this, pageIndex);
}

// Does nothing for the current page or while the lock is set. onPageChangingStarted is raised now,
// onPageChanged only when the slide ends.
void PageSlider::SwitchToPage(int pageIndex, bool needClearFlag) {
    if (pageIndex == _currentPageIndex || dragCanceled_) return;
    Rect& target = GetPage(pageIndex);
    dragCanceled_ = true;
    if (additionPage.Get() != &target) {
        if (additionPage) additionPage->Hide();
        additionPage = &target;
    }
    target.Show();
    dragInterpolateProgress = 0.0f;
    state_ = State::interpolating;
    dragInterpolateSrc = dragOffset_;
    dragInterpolateDst = pageIndex < _currentPageIndex ? Width() : -Width();
    // Without a drag the start would be 0, but Update reads its sign to place the incoming page.
    // From page 2 to 3 it is -1, so on an 800-wide slider the new page starts at 799 and ends at
    // 0.
    if (dragOffset_ == 0.0f) dragInterpolateSrc = static_cast<float>(_currentPageIndex - pageIndex);
    onPageChangingStarted.Raise(*this, pageIndex);
    dragInterpolateComplited = core::Weakly(this, [needClearFlag, pageIndex](PageSlider& self) {
        if (needClearFlag) self.dragCanceled_ = false;
        self.dragOffset_ = 0.0f;
        self.state_ = State::indle;
        if (self.currentPage) self.currentPage->Hide();
        self.currentPage = self.additionPage;
        self._currentPageIndex = pageIndex;
        // The slider is idle and its pages are already swapped when listeners hear of the change.
        self.additionPage.Reset();
        self.onPageChanged.Raise(self, self._currentPageIndex);
    });
}

// Slides the current page from where the finger left it back to 0. The page index does not change
// and no event is raised.
void PageSlider::CancelDrag() {
    if (dragCanceled_) return;
    dragCanceled_ = true;
    dragInterpolateSrc = dragOffset_;
    dragInterpolateDst = 0.0f;
    dragInterpolateProgress = 0.0f;
    state_ = State::interpolating;
    dragInterpolateComplited = core::Weakly(this, [](PageSlider& self) {
        self.dragOffset_ = 0.0f;
        self.state_ = State::indle;
        if (self.additionPage) self.additionPage->Hide();
        // Without a finger still dragging, nothing else would ever clear the flag.
        if (!self.fingerDragging_) self.dragCanceled_ = false;
    });
}

// The finger is noted even while the lock is set, because the end of a cancelled drag depends on
// it.
void PageSlider::DragUpdate(float dragOffset) {
    fingerDragging_ = true;
    if (!dragCanceled_) dragOffset_ = dragOffset;
}

void PageSlider::DragEnded() {
    fingerDragging_ = false;
    if (dragCanceled_) {
        // While a slide runs the lock stays, so a new drag cannot move pages under it.
        if (state_ != State::interpolating) dragCanceled_ = false;
        return;
    }
    // Update acts only on offsets strictly beyond the threshold, so one exactly on it is cancelled
    // here.
    if (std::abs(dragOffset_) <= offsetThreshold) CancelDrag();
}

// Used when the finger crosses back over its starting point: the neighbour is put away, and the
// next Update picks the one on the other side.
void PageSlider::LeaveDrag() {
    if (additionPage) additionPage->Hide();
    state_ = State::indle;
    additionPage.Reset();
}

void PageSlider::Update(float dt) {
    Chain::Update(dt);
    // Listeners run inside this call and may drop the last outside reference, so one is held until
    // it returns.
    core::Ref<PageSlider> keep(this);
    const float w = Width();
    switch (state_) {
    case State::indle:
        if (dragOffset_ > 0.0f) {
            state_ = State::dragBackward;
            if (_currentPageIndex > 0)
                (additionPage = pages_[static_cast<size_t>(_currentPageIndex - 1)])->Show();
        } else if (dragOffset_ < 0.0f) {
            state_ = State::dragForward;
            if (_currentPageIndex < pagesCount() - 1)
                (additionPage = pages_[static_cast<size_t>(_currentPageIndex + 1)])->Show();
        }
        break;
    case State::dragForward:
        if (dragOffset_ > 0.0f) {
            LeaveDrag();
            break;
        }
        currentPage->Left(Unit(dragOffset_));
        // The next page follows one width to the right: at offset -100 with width 800, the current
        // page is at -100 and the next at 700.
        if (additionPage) additionPage->Left(Unit(w + dragOffset_));
        if (dragOffset_ < -offsetThreshold) {
            if (_currentPageIndex < pagesCount() - 1) {
                SwitchToPage(_currentPageIndex + 1, false);
                dragCanceled_ = true;
                // Cleared only after SwitchToPage, which takes the offset as the start of its
                // slide.
                dragOffset_ = 0.0f;
            } else {
                CancelDrag();
            }
        }
        break;
    case State::dragBackward:
        if (dragOffset_ < 0.0f) {
            LeaveDrag();
            break;
        }
        currentPage->Left(Unit(dragOffset_));
        // The mirror case: at offset 100 with width 800, the previous page is at -700.
        if (additionPage) additionPage->Left(Unit(dragOffset_ - w));
        if (dragOffset_ > offsetThreshold) {
            if (_currentPageIndex > 0) {
                SwitchToPage(_currentPageIndex - 1, false);
                dragCanceled_ = true;
                dragOffset_ = 0.0f;
            } else {
                // There is no page before the first, so a long drag springs back.
                CancelDrag();
            }
        }
        break;
    case State::interpolating: {
        dragInterpolateProgress += kSlidesPerSecond * dt;
        if (dragInterpolateProgress >= 1.0f) {
            // Moved out before the call, so a listener that starts another slide can store its own
            // callback without replacing the one running.
            auto done = std::move(dragInterpolateComplited);
            if (done) done();
            // After a switch this is the page that came in, after a cancel the old one; either way
            // it ends exactly at 0.
            if (currentPage) currentPage->Left(Unit(0.0f));
            break;
        }
        // Clamped so the page never runs past either end of the slide.
        const float c = std::clamp(resetCurve().Evaluate(dragInterpolateProgress), 0.0f, 1.0f);
        const float x = dragInterpolateSrc + (dragInterpolateDst - dragInterpolateSrc) * c;
        currentPage->Left(Unit(x));
        if (additionPage) {
            // The sign of the start tells the side. From -200 to -800, halfway gives x = -500, so
            // with width 800 the incoming page is at 300.
            if (dragInterpolateSrc < 0.0f) additionPage->Left(Unit(x + w));
            if (dragInterpolateSrc > 0.0f) additionPage->Left(Unit(x - w));
        }
        break;
    }
    default:
        break;
    }
}

} // namespace Nimbra::UI::Advanced
