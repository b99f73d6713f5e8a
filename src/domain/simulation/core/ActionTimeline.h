#pragma once
// One-shot actions on level time, kept in a list sorted by start time; events with
// equal times run in the order they were added. An event leaves the list before it
// runs, so an action may add events (even at the same time) and a failing action is
// not run again.
#include <functional>
#include <memory>

namespace Tarvok::Battle::Core {

class ActionTimeline {
public:
    using Process = std::function<void()>;

    ActionTimeline() = default;
    ActionTimeline(const ActionTimeline&) = delete;
    ActionTimeline& operator=(const ActionTimeline&) = delete;
    ~ActionTimeline();

    // Continuous events (length above 0) are refused.
    void AddEvent(Process process, float startTime, float length = 0.0f);
    void Update(float playbackTime);
    bool Empty() const { return !_startingRoot; }
    int Count() const;

private:
    struct TimelineEvent {
        float StartTime = 0.0f;
        float EndTime = 0.0f;
        Process Action;
        std::unique_ptr<TimelineEvent> Next;
    };
    std::unique_ptr<TimelineEvent> _startingRoot;
};

} // namespace Tarvok::Battle::Core
