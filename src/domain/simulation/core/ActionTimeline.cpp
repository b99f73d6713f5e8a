/*
 * Runs actions once level time reaches their start. AddEvent links an event into its sorted place
 * and Update takes due events off the head, so playback stops at the first one still ahead.
 */
#include "domain/simulation/core/ActionTimeline.h"

#include <stdexcept>

namespace Tarvok::Battle::Core {

ActionTimeline::~ActionTimeline() {
    // Unlink iteratively so that a long list does not recurse in the destructors.
    while (_startingRoot)
        _startingRoot = std::move(_startingRoot->Next);
}

void ActionTimeline::AddEvent(Process process, float startTime, float length) {
    if (length > 0.0f) throw std::invalid_argument("COntinues evets not supported yet");
    auto event = std::make_unique<TimelineEvent>();
    event->StartTime = startTime;
    event->EndTime = startTime + length;
    event->Action = std::move(process);
    if (!_startingRoot || _startingRoot->StartTime > startTime) {
        event->Next = std::move(_startingRoot);
        _startingRoot = std::move(event);
        return;
    }
    TimelineEvent* at = _startingRoot.get();
    // Stepping past equal times keeps the order of adding: with events at 1, 2 and 3, another at 2
    // goes between 2 and 3.
    while (at->Next && at->Next->StartTime <= startTime)
        at = at->Next.get();
    event->Next = std::move(at->Next);
    at->Next = std::move(event);
}

void ActionTimeline::Update(float playbackTime) {
    // The head is read afresh on each pass, so an event that an action adds at or before
    // playbackTime runs in this same call.
    while (_startingRoot && _startingRoot->StartTime <= playbackTime) {
        std::unique_ptr<TimelineEvent> running = std::move(_startingRoot);
        _startingRoot = std::move(running->Next);
        running->Action();
    }
}

int ActionTimeline::Count() const {
    int n = 0;
    for (const TimelineEvent* e = _startingRoot.get(); e; e = e->Next.get())
        ++n;
    return n;
}

} // namespace Tarvok::Battle::Core
