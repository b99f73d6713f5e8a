/*
 * Names touch phases; the switch has no default, so a value outside the enum falls through to "?".
 */
#include "engine/input/Touch.h"

namespace engine {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Cancelled:
        return "Cancelled";
    }
    return "?";
}

} // namespace engine
