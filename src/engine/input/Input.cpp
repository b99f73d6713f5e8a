/*
 * Searches the frame's touches; those that ended or were cancelled this frame can still be found
 * but aren't counted active.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

const Touch* Input::Find(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

int Input::ActiveTouchCount() const {
    return static_cast<int>(
        std::count_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.Active(); }));
}

} // namespace engine
