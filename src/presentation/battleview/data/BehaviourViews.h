/*
 * Declares data-only view types: each concrete one has a numeric kComponentType, and those with
 * values of their own list them in kFields. Nothing here plays a timeline or runs a command.
 * Actions are held either as typed event records or as raw JSON.
 */
#pragma once
// Behaviours: timelines of component actions and command executers that the
// simulation plays; these hold the designer's values.
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/interact/BindingRecords.h"

#include "core/json/Json.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

// Adds no field list, and the types derived directly from it extend ComponentView::kFields by
// name. A field list added here would therefore be left out of theirs until each one is changed.
class BehaviourView : public ComponentView {};

// Has no kComponentType of its own; it serves as a base that supplies _commands and a field list
// to extend.
class ConditionalBahaviourCommandExecuterView : public BehaviourView {
public:
    core::Json _commands;
    static constexpr auto kFields =
        core::Extend(ComponentView::kFields,
                     core::Field("_commands", &ConditionalBahaviourCommandExecuterView::_commands));
};

class BahaviourTimelineView : public ViewOf<BahaviourTimelineView, BehaviourView> {
public:
    static constexpr int kComponentType = 301;
    float _cycleLength = 5.0f;
    float _playbackSpeed = 1.0f;
    bool _looped = false;
    float _startFrom = 0.0f;
    // Typed records, where BehaivourTimelineCommandsView keeps its actions as JSON beside the same
    // four timing values.
    std::vector<TimelineEventBinding> _events;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_cycleLength", &BahaviourTimelineView::_cycleLength),
        core::Field("_playbackSpeed", &BahaviourTimelineView::_playbackSpeed),
        core::Field("_looped", &BahaviourTimelineView::_looped),
        core::Field("_startFrom", &BahaviourTimelineView::_startFrom),
        core::Field("_events", &BahaviourTimelineView::_events));
};

// Adds no values, so only its type and number set it apart from other behaviours.
class TrainVagon : public ViewOf<TrainVagon, BehaviourView> {
public:
    static constexpr int kComponentType = 304;
};

// Holds the same _commands field as the conditional base but does not derive from it, so a pointer
// to that base cannot refer to this type.
class BahaviourCommandExecuterView : public ViewOf<BahaviourCommandExecuterView, BehaviourView> {
public:
    static constexpr int kComponentType = 305;
    core::Json _commands;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_commands", &BahaviourCommandExecuterView::_commands));
};

class ExecuteAfterDestroyView
    : public ViewOf<ExecuteAfterDestroyView, ConditionalBahaviourCommandExecuterView> {
public:
    static constexpr int kComponentType = 306;
    int _minimumCount = 0;
    // Weak references do not keep the targets alive, so a reader has to expect entries whose
    // target is gone.
    std::vector<core::Weak<ComponentView>> _targets;
    // Extends the conditional base's list, not ComponentView's; otherwise _commands would drop out
    // of the fields.
    static constexpr auto kFields =
        core::Extend(ConditionalBahaviourCommandExecuterView::kFields,
                     core::Field("_minimumCount", &ExecuteAfterDestroyView::_minimumCount),
                     core::Field("_targets", &ExecuteAfterDestroyView::_targets));
};

// Repeats the timing fields and defaults of BahaviourTimelineView without sharing code, so a
// change to one does not reach the other.
class BehaivourTimelineCommandsView : public ViewOf<BehaivourTimelineCommandsView, BehaviourView> {
public:
    static constexpr int kComponentType = 307;
    float _cycleLength = 5.0f;
    float _playbackSpeed = 1.0f;
    bool _looped = false;
    float _startFrom = 0.0f;
    core::Json _timelineCommands;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_cycleLength", &BehaivourTimelineCommandsView::_cycleLength),
        core::Field("_playbackSpeed", &BehaivourTimelineCommandsView::_playbackSpeed),
        core::Field("_looped", &BehaivourTimelineCommandsView::_looped),
        core::Field("_startFrom", &BehaivourTimelineCommandsView::_startFrom),
        core::Field("_timelineCommands", &BehaivourTimelineCommandsView::_timelineCommands));
};

} // namespace Tarvok::Battle::FrontEnd
