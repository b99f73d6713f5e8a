/*
 * Supplies TimelineBase with commands read from JSON in place of component actions. The base class
 * moves the clock and picks the first frame, links are passed down to each command before use, and
 * CheckEvents runs the frames that have come due.
 */
#include "domain/simulation/timelines/BehaviourTimelineCommandsBack.h"

#include "domain/simulation/core/JsonRead.h"

namespace Tarvok::Battle::BackEnd {

CommandFrame::CommandFrame(const Json& frame)
    : _command(Command::Create(Core::Required(frame, "cmd")))
    , _time(Core::ReadFloat(frame, "t", 0.0f)) {}

TimelineCommandsCollection::TimelineCommandsCollection(const Json& map) {
    // Anything but an object gives an empty list, and the cycle then runs without firing.
    Json list = map.IsObject() ? map.Get("lst") : Json();
    for (size_t i = 0; i < list.Size(); ++i)
        _commands.emplace_back(list.At(i));
}

void TimelineCommandsCollection::ProccessLinks(EntityBack& ownerEntity) {
    for (auto& frame : _commands)
        frame.ProccessLinks(ownerEntity);
}

BehaviourTimelineCommandsBack::BehaviourTimelineCommandsBack(const Json& root)
    : TimelineBase(root)
    , _timelineCommands(root.Get("timelineCommands")) {}

void BehaviourTimelineCommandsBack::CustomLinkProcess(const Json&) {
    _timelineCommands.ProccessLinks(OwnerEntity());
}

void BehaviourTimelineCommandsBack::CheckEvents() {
    // The first frame still ahead ends the pass, so frames must be listed in rising time order.
    while (_cycleEventIndex >= 0) {
        CommandFrame& frame = _timelineCommands.PeekFrame(static_cast<size_t>(_cycleEventIndex));
        if (frame.Time() > _cycleTime) break;
        frame.Execute(*this);
        ++_cycleEventIndex;
        if (_cycleEventIndex >= static_cast<int32_t>(_timelineCommands.Length())) _cycleEventIndex = -1;
    }
}

} // namespace Tarvok::Battle::BackEnd
