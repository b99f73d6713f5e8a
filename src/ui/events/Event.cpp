/*
 * Gives event types readable names by using the enum value as an index into a table.
 */
#include "ui/events/Event.h"

namespace Nimbra::UI {

// The names must stand in the order of EventType's values, starting at 0: value 8 gives "rebuild".
// A type inserted in the middle needs its name at the same place, or the names after it shift.
const char* EventTypeName(EventType type) {
    static constexpr const char* kNames[] = {"tap",
                                             "fingerDown",
                                             "fingerUp",
                                             "fingerOver",
                                             "fingerOut",
                                             "fingerHover",
                                             "fingerMove",
                                             "fingerDragStart",
                                             "rebuild",
                                             "_tabChange",
                                             "_closeWindow",
                                             "change",
                                             "textRenderingComplite",
                                             "enter",
                                             "_inputUpdate",
                                             "_onFocus",
                                             "_onBlur",
                                             "_dragStart",
                                             "_drag",
                                             "_dragEnd"};
    const int i = static_cast<int>(type);
    // Both bounds are checked because the index is signed; a value past the table gives "unknown"
    // and doesn't read outside it.
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "unknown";
}

} // namespace Nimbra::UI
