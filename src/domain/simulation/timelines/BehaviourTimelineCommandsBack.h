#pragma once
// The command timeline: during each cycle it runs behaviour commands at given times,
// with itself as their sender.
#include "domain/simulation/commands/Command.h"
#include "domain/simulation/timelines/BehaviourTimeline.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::BackEnd {

// One command of a command timeline and the cycle time at which it runs.
class CommandFrame {
public:
    explicit CommandFrame(const Json& frame);
    float Time() const { return _time; }
    void Execute(BackComponent& sender) { _command->Execute(sender); }
    void ProccessLinks(EntityBack& ownerEntity) { _command->ProccessLinks(ownerEntity); }

private:
    std::unique_ptr<Command> _command;
    float _time = 0.0f;
};

// The frames of a command timeline, from {"lst": [frame, ...]}; missing parts give none.
class TimelineCommandsCollection {
public:
    TimelineCommandsCollection() = default;
    explicit TimelineCommandsCollection(const Json& map);
    size_t Length() const { return _commands.size(); }
    CommandFrame& PeekFrame(size_t index) { return _commands[index]; }
    const CommandFrame& PeekFrame(size_t index) const { return _commands[index]; }
    void ProccessLinks(EntityBack& ownerEntity);

private:
    std::vector<CommandFrame> _commands;
};

class BehaviourTimelineCommandsBack : public TimelineBase {
public:
    TARVOK_COMPONENT_TYPE(Behaviour_TimelineCommands)
    explicit BehaviourTimelineCommandsBack(const Json& root);
    const char* ClassName() const override { return "BehaviourTimelineCommandsBack"; }

protected:
    void CustomLinkProcess(const Json&) override;
    size_t EventCount() const override { return _timelineCommands.Length(); }
    float EventTime(size_t index) const override { return _timelineCommands.PeekFrame(index).Time(); }
    void CheckEvents() override;

private:
    TimelineCommandsCollection _timelineCommands;
};

} // namespace Tarvok::Battle::BackEnd
