/*
 * Keeps one-shot events in a singly linked list ordered by start time, each node owning the next.
 * AddEvent inserts in order, so Update only has to look at the head and stops at the first event
 * that is not yet due.
 */
#include "battle/simulation/core/ActionTimeline.h"

#include <stdexcept>

namespace Tarvok::Battle::Core {

ActionTimeline::~ActionTimeline() {
    // Unlink iteratively so that a long list does not recurse in the destructors.
    while (root_)
        root_ = std::move(root_->Next);
}

void ActionTimeline::AddEvent(Process process, float startTime, float length) {
    if (length > 0.0f) throw std::invalid_argument("COntinues evets not supported yet");
    auto event = std::make_unique<TimelineEvent>();
    event->StartTime = startTime;
    event->EndTime = startTime + length;
    event->Action = std::move(process);
    // Strictly later here and "not later" in the walk below keep equal times in the order they
    // were added: a new event at 2 goes behind an existing one at 2.
    if (!root_ || root_->StartTime > startTime) {
        event->Next = std::move(root_);
        root_ = std::move(event);
        return;
    }
    TimelineEvent* at = root_.get();
    while (at->Next && at->Next->StartTime <= startTime)
        at = at->Next.get();
    event->Next = std::move(at->Next);
    at->Next = std::move(event);
}

void ActionTimeline::Update(float playbackTime) {
    while (root_ && root_->StartTime <= playbackTime) {
        // Unlinked before it runs, so the action may add events itself; one that is already due
        // runs in this same pass.
        std::unique_ptr<TimelineEvent> running = std::move(root_);
        root_ = std::move(running->Next);
        running->Action();
    }
}

int ActionTimeline::Count() const {
    int n = 0;
    for (const TimelineEvent* e = root_.get(); e; e = e->Next.get())
        ++n;
    return n;
}

} // namespace Tarvok::Battle::Core
