#pragma once
// Timelines play a script against the level clock: during a cycle of fixed length
// they fire actions on components (the event timeline) or behaviour commands (the
// command timeline) at given times, and may repeat the cycle forever.
#include "battle/simulation/commands/Command.h"
#include "battle/simulation/entities/BackComponent.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class TimelineBase : public BackComponent {
public:
    explicit TimelineBase(const Json& root);
    void Update() override;
    void StartNewCycle();
    // The end of a cycle: a looped timeline starts over at 0, another one stops.
    void CheckCycle();
    bool IsPlayed() const { return _isPlayed; }

protected:
    void CustomStartAction() override { StartNewCycle(); }
    void CustomActivationActions() override { StartNewCycle(); }
    virtual size_t EventCount() const = 0;
    virtual float EventTime(size_t index) const = 0;
    virtual void CheckEvents() = 0;

    bool _looped = false;
    float _cycleLength = 0.0f;
    float _startFrom = 0.0f;
    float _playbackSpeedModificator = 1.0f;
    bool _isPlayed = false;
    float _cycleTime = 0.0f;
    int32_t _cycleEventIndex = -1;
};

struct TimelineEventBinding {
    float Time = 0.0f;
    BackComponent* Target = nullptr;
    int32_t TargetPuid = 0;
    int32_t InstanceID = 0;
    int32_t Action = 0;
};

class BehaviourTimelineBack : public TimelineBase {
public:
    TARVOK_COMPONENT_TYPE(Behaviour_Timeline)
    explicit BehaviourTimelineBack(const Json& root);
    const char* ClassName() const override { return "BehaviourTimelineBack"; }
    void ReInitTargets();
    // "_events.Array.size" and the fields of one event ("_time", "TargetPuid", "_iid",
    // "_action", "_target"); the targets are resolved again after every modification.
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;

protected:
    void CustomLinkProcess(const Json&) override { ReInitTargets(); }
    size_t EventCount() const override { return _events.size(); }
    float EventTime(size_t index) const override { return _events[index].Time; }
    void CheckEvents() override;

private:
    std::vector<TimelineEventBinding> _events;
};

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
