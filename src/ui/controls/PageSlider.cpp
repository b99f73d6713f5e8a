#include "ui/controls/PageSlider.h"

#include "core/math/CurveText.h"

#include <algorithm>
#include <fmt/format.h>

namespace Nimbra::UI::Advanced {

namespace {
const core::AnimationCurve& ResetCurve() {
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
    offsetThreshold_ = Metrics::screenHeight * kThresholdOfScreenHeight;
}

void PageSlider::OnRelease() {
    onPageChangingStarted.Clear();
    onPageChanged.Clear();
    completed_ = nullptr;
    Chain::OnRelease();
}

void PageSlider::ShowPage(int pageIndex) {
    Rect& page = GetPage(pageIndex);
    if (currentPage_) currentPage_->Hide();
    currentIndex_ = pageIndex;
    currentPage_ = &page;
    // A page shown at once sits in place, wherever an earlier slide left it.
    page.Left(Unit(0.0f)).Show();
    onPageChangingStarted.Raise(*this, pageIndex);
    onPageChanged.Raise(*this, pageIndex);
}

void PageSlider::SwitchToPage(int pageIndex, bool needClearFlag) {
    if (pageIndex == currentIndex_ || dragCanceled_) return;
    Rect& target = GetPage(pageIndex);
    dragCanceled_ = true;
    if (additionPage_.Get() != &target) {
        if (additionPage_) additionPage_->Hide();
        additionPage_ = &target;
    }
    target.Show();
    progress_ = 0.0f;
    state_ = State::interpolating;
    src_ = dragOffset_;
    dst_ = pageIndex < currentIndex_ ? Width() : -Width();
    if (dragOffset_ == 0.0f) src_ = static_cast<float>(currentIndex_ - pageIndex);
    onPageChangingStarted.Raise(*this, pageIndex);
    completed_ = [this, needClearFlag, pageIndex] {
        if (needClearFlag) dragCanceled_ = false;
        dragOffset_ = 0.0f;
        state_ = State::indle;
        if (currentPage_) currentPage_->Hide();
        currentPage_ = additionPage_;
        currentIndex_ = pageIndex;
        additionPage_.Reset();
        onPageChanged.Raise(*this, currentIndex_);
    };
}

void PageSlider::CancelDrag() {
    if (dragCanceled_) return;
    dragCanceled_ = true;
    src_ = dragOffset_;
    dst_ = 0.0f;
    progress_ = 0.0f;
    state_ = State::interpolating;
    completed_ = [this] {
        dragOffset_ = 0.0f;
        state_ = State::indle;
        if (additionPage_) additionPage_->Hide();
        // Without a finger still dragging, nothing else would ever clear the flag.
        if (!fingerDragging_) dragCanceled_ = false;
    };
}

void PageSlider::DragUpdate(float dragOffset) {
    fingerDragging_ = true;
    if (!dragCanceled_) dragOffset_ = dragOffset;
}

void PageSlider::DragEnded() {
    fingerDragging_ = false;
    if (dragCanceled_) {
        if (state_ != State::interpolating) dragCanceled_ = false;
        return;
    }
    if (std::abs(dragOffset_) <= offsetThreshold_) CancelDrag();
}

void PageSlider::LeaveDrag() {
    if (additionPage_) additionPage_->Hide();
    state_ = State::indle;
    additionPage_.Reset();
}

void PageSlider::Update(float dt) {
    Chain::Update(dt);
    core::Ref<PageSlider> keep(this);
    const float w = Width();
    switch (state_) {
    case State::indle:
        if (dragOffset_ > 0.0f) {
            state_ = State::dragBackward;
            if (currentIndex_ > 0) (additionPage_ = pages_[static_cast<size_t>(currentIndex_ - 1)])->Show();
        } else if (dragOffset_ < 0.0f) {
            state_ = State::dragForward;
            if (currentIndex_ < pagesCount() - 1)
                (additionPage_ = pages_[static_cast<size_t>(currentIndex_ + 1)])->Show();
        }
        break;
    case State::dragForward:
        if (dragOffset_ > 0.0f) {
            LeaveDrag();
            break;
        }
        currentPage_->Left(Unit(dragOffset_));
        if (additionPage_) additionPage_->Left(Unit(w + dragOffset_));
        if (dragOffset_ < -offsetThreshold_) {
            if (currentIndex_ < pagesCount() - 1) {
                SwitchToPage(currentIndex_ + 1, false);
                dragCanceled_ = true;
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
        currentPage_->Left(Unit(dragOffset_));
        if (additionPage_) additionPage_->Left(Unit(dragOffset_ - w));
        if (dragOffset_ > offsetThreshold_) {
            if (currentIndex_ > 0) {
                SwitchToPage(currentIndex_ - 1, false);
                dragCanceled_ = true;
                dragOffset_ = 0.0f;
            } else {
                CancelDrag();
            }
        }
        break;
    case State::interpolating: {
        progress_ += kSlidesPerSecond * dt;
        if (progress_ >= 1.0f) {
            auto done = std::move(completed_);
            if (done) done();
            if (currentPage_) currentPage_->Left(Unit(0.0f));
            break;
        }
        const float c = std::clamp(ResetCurve().Evaluate(progress_), 0.0f, 1.0f);
        const float x = src_ + (dst_ - src_) * c;
        currentPage_->Left(Unit(x));
        if (additionPage_) {
            if (src_ < 0.0f) additionPage_->Left(Unit(x + w));
            if (src_ > 0.0f) additionPage_->Left(Unit(x - w));
        }
        break;
    }
    default:
        break;
    }
}

} // namespace Nimbra::UI::Advanced
