/*
 * Runs a cycle clock and fires component actions as it passes their times. TimelineBase keeps the
 * clock and the index of the next event, where -1 means that nothing is left in this cycle;
 * subclasses supply the events and fire them in CheckEvents. BehaviourTimelineBack stores targets
 * as ids and turns them into pointers in ReInitTargets, at link time and after each modification.
 * Events have to be listed in rising time order, since the search for the next one stops at the
 * first that is not yet due.
 */
#include "domain/simulation/timelines/BehaviourTimeline.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/entities/BackComponentException.h"
#include "domain/simulation/operations/ComponentAction.h"

#include <charconv>
#include <fmt/format.h>

namespace Tarvok::Battle::BackEnd {

TimelineBase::TimelineBase(const Json& root)
    : BackComponent(root)
    , _looped(Core::ReadInt(root, "looped", 0) > 0)
    , _cycleLength(Core::ReadFloat(root, "cycleLength", 0.0f))
    , _startFrom(Core::ReadFloat(root, "startFrom", 0.0f))
    , _playbackSpeedModificator(Core::ReadFloat(root, "playbackSpeed", 1.0f)) {
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(_cycleLength > 0.0f))
        throw BackComponentException("BehaviourTimelineBack._cycleLength must be greater then zero", this);
}

void TimelineBase::StartNewCycle() {
    _isPlayed = true;
    _cycleEventIndex = 0;
    _cycleTime = _startFrom;
    // Starting inside the cycle skips the events before that point: with events at 1, 3 and 5 and
    // a start at 2, the index becomes 1. An event exactly at the start time still fires. If all
    // lie earlier the index is -1, yet the clock runs on to the end of the cycle.
    if (_startFrom > 0.0f) {
        const size_t count = EventCount();
        size_t i = 0;
        while (i < count && EventTime(i) < _startFrom)
            ++i;
        _cycleEventIndex = i < count ? static_cast<int32_t>(i) : -1;
    }
    if (EventCount() == 0) _cycleEventIndex = -1;
}

void TimelineBase::Update() {
    if (!_isPlayed) return;
    _cycleTime += BackLevel().CurrentInterval.DeltaTime * _playbackSpeedModificator;
    // Events go first, so those near the end fire before the clock is rewound. With a length of 5
    // and a step from 4.8 to 5.1, an event at 4.9 would otherwise be lost.
    CheckEvents();
    CheckCycle();
}

void TimelineBase::CheckCycle() {
    if (_cycleTime < _cycleLength) return;
    if (_looped) {
        // The start offset holds for the first pass only. It is cleared for good, so a later
        // activation also begins at 0.
        _startFrom = 0.0f;
        StartNewCycle();
    } else {
        _isPlayed = false;
    }
}

BehaviourTimelineBack::BehaviourTimelineBack(const Json& root)
    : TimelineBase(root) {
    Json list = Core::RequiredArray(root, "events");
    for (size_t i = 0; i < list.Size(); ++i) {
        const Json& e = list.At(i);
        // The pointer stays null until the links are processed, and instance id 0 stands for the
        // timeline's own entity.
        _events.push_back(TimelineEventBinding{Core::ReadFloat(e, "t", 0.0f), nullptr,
                                               Core::ReadInt(e, "cmp", 0), 0, Core::ReadInt(e, "act", 0)});
    }
}

void BehaviourTimelineBack::ReInitTargets() {
    EntityBack& own = OwnerEntity();
    for (auto& e : _events) {
        // Without a positive id there is nothing to look up, and a target set directly through
        // "_target" is kept.
        if (e.TargetPuid <= 0) continue;
        if (e.InstanceID <= 0 || e.InstanceID == own.InstanceID) {
            e.Target = own.GetComponentByPUID(e.TargetPuid);
            if (!e.Target) {
                throw BackComponentException(fmt::format("Unknown target for the timeline {} Owner: {}:{} ",
                                                         e.TargetPuid, own.PrefabID, own.InstanceID),
                                             this);
            }
        } else {
            EntityBack* other = BackLevel().GetEntity(e.InstanceID);
            e.Target = other ? other->GetComponentByPUID(e.TargetPuid) : nullptr;
            // A missing entity and a missing component on a found entity both end here.
            if (!e.Target) {
                throw BackComponentException(
                    fmt::format("Unknown target for the timeline comp PUID {} for entity {}", e.TargetPuid,
                                e.InstanceID),
                    this);
            }
        }
    }
}

namespace {

// Unlike a bare from_chars, refuses trailing text: "12" passes, "12a" does not.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

} // namespace

bool BehaviourTimelineBack::ApplyModiffication(const std::string& path, const std::string& value,
                                               Core::Link link) {
    bool handled = false;
    const auto array = ParseArrayPath(path);
    if (array && array->Name == "_events") {
        handled = true;
        // A negative index marks the path of the array's size. Events added by growing it have
        // time 0 and no target id, so they resolve to nothing until their fields are set.
        if (array->Index < 0) {
            int32_t size = 0;
            if (!ParseWhole(value, size) || size < 0)
                throw Core::LoadError("'" + value + "' is not a size for " + path);
            _events.resize(static_cast<size_t>(size));
        } else if (static_cast<size_t>(array->Index) >= _events.size()) {
            throw Core::LoadError(fmt::format("{}: event {} of {}", path, array->Index, _events.size()));
        } else {
            // A component given through "_target" lasts only while TargetPuid is not positive;
            // otherwise ReInitTargets below looks it up again by id.
            TimelineEventBinding& e = _events[static_cast<size_t>(array->Index)];
            bool parsed = true;
            if (array->Field == "_time")
                parsed = ParseWhole(value, e.Time);
            else if (array->Field == "TargetPuid")
                parsed = ParseWhole(value, e.TargetPuid);
            else if (array->Field == "_iid")
                parsed = ParseWhole(value, e.InstanceID);
            else if (array->Field == "_action")
                parsed = ParseWhole(value, e.Action);
            else if (array->Field == "_target")
                e.Target = ResolveReference(value).Component;
            else
                handled = false;
            if (!parsed) throw Core::LoadError("'" + value + "' is not a number for " + path);
        }
    }
    // Fields of an event that are not known here are offered to the base class as well.
    if (!handled) handled = BackComponent::ApplyModiffication(path, value, link);
    ReInitTargets();
    return handled;
}

void BehaviourTimelineBack::CheckEvents() {
    if (_cycleEventIndex < 0) return;
    auto advance = [&] {
        ++_cycleEventIndex;
        if (_cycleEventIndex >= static_cast<int32_t>(_events.size())) _cycleEventIndex = -1;
    };
    TimelineEventBinding* e = &_events[static_cast<size_t>(_cycleEventIndex)];
    // A next event whose target is null or has no owner is dropped without waiting for its time,
    // and this update looks no further. Inside the loop such an event is passed over once it is
    // due.
    if (!e->Target || !e->Target->Owner()) {
        advance();
        return;
    }
    // One long step may pass several events, and they fire in order within the same update.
    while (_cycleEventIndex >= 0) {
        e = &_events[static_cast<size_t>(_cycleEventIndex)];
        if (e->Time > _cycleTime) break;
        if (e->Target && e->Target->Owner()) ApplyComponentAction(*e->Target, e->Action);
        advance();
    }
}

} // namespace Tarvok::Battle::BackEnd
