#pragma once
// A carousel of full-size pages, one shown at a time. A switch slides the current
// page out to one side and the target in from the other over half a second, with
// an event at its start and one at its end; a switch asked for meanwhile is ignored.
//   auto pages = New<Advanced::PageSlider>(4)->Style("width:100%;height:100%").AppendToRoot().Ref();
//   pages->SetPageContent(0, *shop).OnPageChanged([](int page) { ... });  pages->SwitchToPage(1);
#include "core/List.h"
#include "core/Signal.h"
#include "ui/elements/Rect.h"

#include <functional>

namespace Nimbra::UI::Advanced {

class PageSlider : public Chain<PageSlider, Rect> {
public:
    enum class State : int {
        indle = 0,
        dragForward = 1,
        dragBackward = 2,
        scrollForward = 3,
        scrollBackward = 4,
        interpolating = 5
    };
    static constexpr float kSlidesPerSecond = 2.0f;
    static constexpr float kThresholdOfScreenHeight = 0.1f;

    explicit PageSlider(int pageCapacity);

    int curentPageIndex() const { return _currentPageIndex; }
    int pagesCount() const { return pages_.Count(); }
    Rect& GetPage(int pageIndex) { return *pages_[static_cast<size_t>(pageIndex)]; }
    State currentState() const { return state_; }
    bool dragCanceled() const { return dragCanceled_; }

    void ShowPage(int pageIndex);
    void SwitchToPage(int pageIndex) { SwitchToPage(pageIndex, true); }
    void SwitchToPage(int pageIndex, bool needClearFlag);
    void CancelDrag();
    void BlockPage(bool blocked) { blocked_ = blocked; }
    // A finger dragging the carousel, for callers that bind one.
    void DragUpdate(float dragOffset);
    void DragEnded();

    core::Signal<PageSlider&, int> onPageChangingStarted;
    core::Signal<PageSlider&, int> onPageChanged;
    // Chained forms of the two signals, with the page index.
    PageSlider& OnPageChangingStarted(std::function<void(int)> handler) {
        onPageChangingStarted.Connect([h = std::move(handler)](PageSlider&, int page) { h(page); });
        return *this;
    }
    PageSlider& OnPageChanged(std::function<void(int)> handler) {
        onPageChanged.Connect([h = std::move(handler)](PageSlider&, int page) { h(page); });
        return *this;
    }
    // Puts content on a page, for building the carousel in one expression.
    PageSlider& SetPageContent(int pageIndex, Element& content) {
        GetPage(pageIndex).Append(content);
        return *this;
    }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;
    void OnRelease() override;

private:
    void LeaveDrag();
    float Width() const { return v2Size().x; }

    int capacity_;
    core::List<core::Ref<Rect>> pages_;
    State state_ = State::indle;
    int _currentPageIndex = 0;
    core::Ref<Rect> currentPage;
    core::Ref<Rect> additionPage;
    float offsetThreshold = 0.0f;
    bool blocked_ = false;
    float dragOffset_ = 0.0f;
    float dragInterpolateSrc = 0.0f, dragInterpolateDst = 0.0f, dragInterpolateProgress = 0.0f;
    std::function<void()> dragInterpolateComplited;
    bool dragCanceled_ = false;
    bool fingerDragging_ = false;
};

} // namespace Nimbra::UI::Advanced
