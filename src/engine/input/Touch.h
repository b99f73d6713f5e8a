#pragma once
// One finger on the screen during one frame. Positions are in screen pixels with the
// origin at the bottom left. Ids are small and reused once a finger has gone, so
// they can index a list.
#include "core/Math.h"

#include <cstdint>

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

const char* TouchPhaseName(TouchPhase phase);

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    core::Vec2 position{};
    // Where the finger went down.
    core::Vec2 start{};
    // Movement during this frame. On the lift it includes the last motion, which
    // often comes a frame before the lift itself, so a flick keeps its speed.
    core::Vec2 delta{};

    bool Active() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

} // namespace engine
