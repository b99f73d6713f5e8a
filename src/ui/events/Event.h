#pragma once
// One event on its way through the tree: its kind, where the finger is relative to
// the element receiving it, where the dispatch started, and the two stop flags,
// which every change of kind clears. A GUI reuses one Event for all its deliveries.
#include "core/Math.h"
#include "core/Ref.h"

#include <variant>

namespace Nimbra::UI {

class Element;
class FingerTouchState;

enum class EventType : int {
    tap = 0,
    fingerDown = 1,
    fingerUp = 2,
    fingerOver = 3,
    fingerOut = 4,
    fingerHover = 5,
    fingerMove = 6,
    fingerDragStart = 7,
    rebuild = 8,
    _tabChange = 9,
    _closeWindow = 10,
    change = 11,
    textRenderingComplite = 12,
    enter = 13,
    _inputUpdate = 14,
    _onFocus = 15,
    _onBlur = 16,
    _dragStart = 17,
    _drag = 18,
    _dragEnd = 19,
};

const char* EventTypeName(EventType type);

class Event {
public:
    EventType eventType() const { return _eventType; }
    void eventType(EventType type) {
        _eventType = type;
        _stopDefault = false;
        _stopPropagation = false;
    }

    void StopPropagation() { _stopPropagation = true; }
    bool propagationStoped() const { return _stopPropagation; }
    void CanselDefault() { _stopDefault = true; }
    bool defaultCanceled() const { return _stopDefault; }

    // The finger of a touch event, or null.
    FingerTouchState* touchState() const {
        auto* f = std::get_if<FingerTouchState*>(&addParams);
        return f ? *f : nullptr;
    }

    core::Vec2 relCursorPoint{0.0f};
    core::Weak<Element> sourceElement;
    std::variant<std::monostate, FingerTouchState*, int> addParams;

private:
    EventType _eventType = EventType::tap;
    bool _stopDefault = false;
    bool _stopPropagation = false;
};

} // namespace Nimbra::UI
