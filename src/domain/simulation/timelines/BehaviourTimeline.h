#pragma once
// Timelines play a script against the level clock: during a cycle of fixed length
// they fire actions on components (the event timeline here) or behaviour commands
// (the command timeline) at given times, and may repeat the cycle forever.
#include "domain/simulation/entities/BackComponent.h"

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

} // namespace Tarvok::Battle::BackEnd
