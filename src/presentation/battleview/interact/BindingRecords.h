/*
 * Pairs designer-set values with two descriptions of them: a compile-time kFields table that ties
 * a text key to each member, and a Write override that puts the record out as JSON. The EnumNames
 * overloads supply the text of the enum values. Component targets are weak references, so holding
 * a record does not keep a view alive and a target may resolve to null. The records share no state
 * and need no order of calls.
 */
#pragma once
// The value records with which level authoring binds components, animation clips
// and trajectory segments. Each writes itself in the level data format the
// simulation reads.
#include "core/Ref.h"
#include "core/fields/EnumTable.h"
#include "core/fields/Field.h"
#include "framework/json/JSON_Writer.h"

namespace Tarvok::Battle::FrontEnd {

class ComponentView;

// The numbers are explicit and skip 5, so don't treat the range as contiguous: counting from 1 to
// 6 meets a value with no name. No action has the value 0, so a zeroed variable is not a valid
// action.
enum class ComponentAction {
    Activate = 1,
    Deactivate = 2,
    ForceAction = 3,
    PauseAction = 4,
    UnPauseAction = 6
};
enum class TrajectorySegmentType { Unknown = 0, Straight = 1, Turn90 = 2 };

// The unnamed argument only selects the overload by enum type; its value is ignored. The table is
// built on the first call and reused afterwards. A new action needs a row here, or it has no name.
inline const core::EnumTable<ComponentAction>& EnumNames(ComponentAction) {
    static const core::EnumTable<ComponentAction> table{"component action",
                                                        {{ComponentAction::Activate, "Activate"},
                                                         {ComponentAction::Deactivate, "Deactivate"},
                                                         {ComponentAction::ForceAction, "ForceAction"},
                                                         {ComponentAction::PauseAction, "PauseAction"},
                                                         {ComponentAction::UnPauseAction, "UnPauseAction"}}};
    return table;
}

// Unknown has a row of its own, so a segment left at its default type still has a name.
inline const core::EnumTable<TrajectorySegmentType>& EnumNames(TrajectorySegmentType) {
    static const core::EnumTable<TrajectorySegmentType> table{"trajectory segment",
                                                              {{TrajectorySegmentType::Unknown, "Unknown"},
                                                               {TrajectorySegmentType::Straight, "Straight"},
                                                               {TrajectorySegmentType::Turn90, "Turn90"}}};
    return table;
}

using Nimbra::DataProcess::IJSONWritable;
using Nimbra::DataProcess::JSON_Writer;

class TimelineEventBinding : public IJSONWritable {
public:
    float _time = 0.0f;
    core::Weak<ComponentView> _target;
    ComponentAction _action = ComponentAction::Activate;

    // The string is the key and the member pointer is the storage. Renaming the member alone keeps
    // existing data readable, while changing the string alters the data format.
    static constexpr auto kFields = core::Fields(core::Field("_time", &TimelineEventBinding::_time),
                                                 core::Field("_target", &TimelineEventBinding::_target),
                                                 core::Field("_action", &TimelineEventBinding::_action));

    void Write(JSON_Writer& writer, const std::string* name) const override;
};

class ComponentActionBinding : public IJSONWritable {
public:
    core::Weak<ComponentView> _target;
    ComponentAction _action = ComponentAction::Activate;

    static constexpr auto kFields = core::Fields(core::Field("_target", &ComponentActionBinding::_target),
                                                 core::Field("_action", &ComponentActionBinding::_action));

    ComponentView* Target() const;
    // The field behind this is weak, so something else must own the view for as long as the
    // binding is to reach it.
    void Target(ComponentView* target);
    ComponentAction Action() const { return _action; }
    void Action(ComponentAction action) { _action = action; }

    void Write(JSON_Writer& writer, const std::string* name) const override;
};

class AnimationChangeBinding : public IJSONWritable {
public:
    core::Weak<ComponentView> _target;
    int _clipIndex = 0;

    static constexpr auto kFields =
        core::Fields(core::Field("_target", &AnimationChangeBinding::_target),
                     core::Field("_clipIndex", &AnimationChangeBinding::_clipIndex));

    ComponentView* Target() const;
    void Target(ComponentView* target);
    int ClipIndex() const { return _clipIndex; }
    // Stores the number as given, with no range applied, so the caller must pass an index that
    // suits the target.
    void ClipIndex(int index) { _clipIndex = index; }
    // The target's part id, -1 without a target.
    int TargetPUID() const;

    void Write(JSON_Writer& writer, const std::string* name) const override;
};

class AnimatorItem : public IJSONWritable {
public:
    core::Weak<ComponentView> _target;

    static constexpr auto kFields = core::Fields(core::Field("_target", &AnimatorItem::_target));

    void Write(JSON_Writer& writer, const std::string* name) const override;
};

class TrajectorySegmentData : public IJSONWritable {
public:
    TrajectorySegmentType _type = TrajectorySegmentType::Unknown;
    float _length = 0.0f;
    float _param = 0.0f;

    static constexpr auto kFields = core::Fields(core::Field("_type", &TrajectorySegmentData::_type),
                                                 core::Field("_length", &TrajectorySegmentData::_length),
                                                 core::Field("_param", &TrajectorySegmentData::_param));

    TrajectorySegmentType Type() const { return _type; }
    float Length() const { return _length; }
    float Param() const { return _param; }

    void Write(JSON_Writer& writer, const std::string* name) const override;
};

} // namespace Tarvok::Battle::FrontEnd
