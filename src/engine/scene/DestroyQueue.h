#pragma once
// Objects and components waiting to be destroyed, each with the time it is due.
// Destruction happens at the frame's end, so a hook may destroy its own object
// and go on running; a delay counts from the call, whether or not the object shows.
#include "core/Ref.h"

#include <vector>

namespace engine {

class DestroyQueue {
public:
    void Add(core::Object& target, double dueSeconds);
    // Destroys what is due by now, including what those destructions queue with no
    // delay; later arrivals wait for the next frame.
    void RunDue(double nowSeconds);
    void Clear() { pending_.clear(); }
    size_t Size() const { return pending_.size(); }

private:
    struct Entry {
        core::Weak<core::Object> target;
        double dueSeconds;
    };
    std::vector<Entry> pending_;
};

} // namespace engine
