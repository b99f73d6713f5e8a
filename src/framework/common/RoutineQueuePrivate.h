#pragma once
// A named queue of named actions that its owner runs at one point of the frame. A run
// executes exactly the actions present when it starts; those added meanwhile wait for
// the next run. A failing action is dropped and the run goes on.
#include "core/Lifeline.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace Nimbra::Common {

struct Routine {
    std::function<void()> _action;
    std::string Name;
};

class RoutineQueuePrivate {
public:
    using Run = std::function<void()>;

    // Hands the owner the only way to run the queue.
    RoutineQueuePrivate(std::string name, Run& execute);
    RoutineQueuePrivate(const RoutineQueuePrivate&) = delete;
    RoutineQueuePrivate& operator=(const RoutineQueuePrivate&) = delete;

    void Add(std::function<void()> action, std::string name);
    void Add(Routine routine);
    const std::string& Name() const { return name_; }
    size_t Count() const { return queue_.size(); }

private:
    void Execute();

    std::string name_;
    std::deque<Routine> queue_;
    // The run handed out does nothing once the queue is gone.
    core::LifeAnchor anchor_;
};

} // namespace Nimbra::Common
