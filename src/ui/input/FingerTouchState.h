#pragma once
// One finger's state for a frame, in GUI pixels (y down). Widgets that follow a
// finger subscribe to onUpdate and onEnded from its finger-down or drag-start
// event; the subscribers go once the finger's end has been processed.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/Signal.h"

namespace Nimbra::UI {

class Element;

enum class FingerState : int {
    touchBegin = 1,
    touchEnded = 2,
    touchMoving = 3,
    touchStanding = 4,
    inactive = 10
};

class FingerTouchState {
public:
    explicit FingerTouchState(int id)
        : fingerId(id) {}

    core::Vec2 dragOffset() const { return position - dragStartPosition; }
    void Update() { onUpdate.Raise(*this); }
    void Ended() {
        onEnded.Raise(*this);
        onUpdate.Clear();
        onEnded.Clear();
    }

    int fingerId;
    core::Vec2 position{0.0f};
    core::Vec2 startPosition{0.0f};
    core::Vec2 dragStartPosition{0.0f};
    core::Vec2 deltaPosition{0.0f};
    FingerState state = FingerState::inactive;
    core::Weak<Element> topElement;
    bool dragStarted = false;
    core::Signal<FingerTouchState&> onUpdate;
    core::Signal<FingerTouchState&> onEnded;
};

} // namespace Nimbra::UI
