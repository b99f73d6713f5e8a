/*
 * Plays keyframed clips on an object and its children, and lets operations and effects switch or
 * pause them. Clips are built from the kept JSON on the first Update that has an owner. From then
 * on each running update advances dTime, samples the curves of the current clip and writes the
 * results to the objects. When the clip ends, _onStop is executed. The operations and the effect
 * resolve their animators while links are processed and keep plain pointers, so those animators
 * must outlive them.
 */
#include "domain/simulation/motion/AnimatedMove.h"

#include "core/Log.h"
#include "core/math/Rotation.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/core/Spline.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace Tarvok::Battle::BackEnd {

namespace {

// Walks parents before children, and emplace keeps the existing entry, so for a duplicate PUID the
// first object met wins.
void CollectObjects(BackendObject* obj, std::unordered_map<int32_t, BackendObject*>& table) {
    table.emplace(obj->Puid, obj);
    for (BackendObject* child : obj->Childrens())
        CollectObjects(child, table);
}

// A PUID that matches no component stays in the list as a null animator, which is why the users of
// these bindings test for null. A component of another kind is treated as bad data and throws.
std::vector<std::pair<AnimatedMove*, int32_t>> ReadAnimators(const Json& list, EntityBack& entity) {
    std::vector<std::pair<AnimatedMove*, int32_t>> bindings;
    for (size_t i = 0; i < list.Size(); ++i) {
        const Json& item = list.At(i);
        BackComponent* c = entity.GetComponentByPUID(Core::ReadInt(item, "cmp", 0));
        auto* animator = dynamic_cast<AnimatedMove*>(c);
        if (c && !animator) throw std::runtime_error("'cmp' must name an animated move");
        bindings.emplace_back(animator, Core::ReadInt(item, "index", 0));
    }
    return bindings;
}

} // namespace

// Euler curves take precedence: if both kinds are present, the quaternion curves are not used. One
// axis of a kind is enough to select it.
void SObjectCurveGroup::DetectRotationType() {
    auto has = [&](const char* key) { return Curves.count(key) > 0; };
    if (has("localEulerAnglesRaw.x") || has("localEulerAnglesRaw.y") || has("localEulerAnglesRaw.z")) {
        RotationType = RotationStorageType::Angles;
    } else if (has("m_LocalRotation.x") || has("m_LocalRotation.y") || has("m_LocalRotation.z")) {
        RotationType = RotationStorageType::Quaternion;
    } else {
        RotationType = RotationStorageType::None;
    }
}

// _data keeps the JSON because BuildClips needs the owner's object tree to resolve the clip keys,
// and runs later from Update.
AnimatedMove::AnimatedMove(const Json& root)
    : Tweener(root)
    , _speed(Core::ReadFloat(root, "_speed", 0.0f))
    , _data(root)
    , _onStop(root.Get("cmdOnStop")) {}

void AnimatedMove::CustomLinkProcess(const Json&) { _onStop.ProccessLinks(OwnerEntity()); }

void AnimatedMove::BuildClips() {
    std::unordered_map<int32_t, BackendObject*> objects;
    CollectObjects(Owner(), objects);
    const int32_t count = Core::ReadInt(_data, "anim_clips", 0);
    // Sized up front, so a clip missing from the data leaves an empty entry and the indices used
    // by PlayClip still match the clip numbers. A negative count is treated as zero.
    _clips.assign(static_cast<size_t>(std::max(count, 0)), {});
    for (int32_t n = 0; n < count; ++n) {
        Json clip = _data.Get("_clip_" + std::to_string(n));
        if (!clip.IsObject()) continue;
        const bool looped = Core::ReadInt(clip, "_looped", 0) > 0;
        for (const auto& member : clip.Members()) {
            if (member.key == "_looped") continue;
            int32_t puid = 0;
            auto r = std::from_chars(member.key.data(), member.key.data() + member.key.size(), puid);
            // The whole key must be a number: "12a" parses as 12 but leaves r.ptr short of the
            // end, so it is rejected.
            if (r.ec != std::errc() || r.ptr != member.key.data() + member.key.size()) {
                throw Core::LoadError("clip key '" + member.key + "' is not an object PUID");
            }
            auto it = objects.find(puid);
            // A valid PUID outside this owner's tree is skipped without an error.
            if (it == objects.end()) continue;
            auto& groups = _clips[static_cast<size_t>(n)];
            // Different keys can name one object, as "7" and "07" do. The first group is kept, so
            // an object is not driven twice in a clip.
            bool taken = false;
            for (const auto& g : groups)
                taken = taken || g.Object == it->second;
            if (taken) continue;
            if (looped) core::Log::Message("CURVE IS LOOPED! {}", it->second->Name);
            SObjectCurveGroup group;
            group.Object = it->second;
            group.IsRoot = it->second == Owner();
            group.Looped = looped;
            for (const auto& curve : member.value.Members()) {
                group.Curves[curve.key] = Core::Spline::Parse(curve.value.AsString());
                // The longest curve sets the group's length: curves of 1.5 and 2 seconds give 2.
                group.TimeLength = std::max(group.TimeLength, group.Curves[curve.key].Length());
            }
            group.DetectRotationType();
            groups.push_back(std::move(group));
        }
    }
    _currentClip = _clips.empty() ? -1 : 0;
    _inited = true;
}

// Restarts from the first clip. Before the clips are built there is nothing to reset, and Update
// selects clip 0 after building them.
void AnimatedMove::CustomActivationActions() {
    if (_clips.empty()) return;
    _stoped = false;
    dTime = 0.0f;
    Paused = false;
    _currentClip = 0;
}

void AnimatedMove::CustomDeactivationActions() {
    _stoped = true;
    _currentClip = -1;
}

// Asking for the current clip changes nothing, so repeated requests do not restart it, even after
// it has ended. Requests made before the first Update built the clips are also ignored.
void AnimatedMove::PlayClip(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(_clips.size()) || index == _currentClip) return;
    _currentClip = index;
    dTime = 0.0f;
    _stoped = false;
    Paused = false;
    // Takes a new start transform, so a relative clip continues from where the previous one left
    // the object.
    if (_tweenerType == TweenerType::Relative) RenewStartTransform();
}

void AnimatedMove::PlayNextClip() {
    Activate();
    if (_clips.empty()) return;
    // Wraps round: with three clips, clip 2 is followed by (2 + 1) % 3 = 0. With a single clip the
    // next index is the current one, and PlayClip leaves it as it is.
    PlayClip((_currentClip + 1) % static_cast<int32_t>(_clips.size()));
}

void AnimatedMove::Update() {
    if (!_inited && Owner()) {
        BuildClips();
        if (!_clips.empty()) _currentClip = 0;
    }
    if (_stoped || _currentClip < 0 || Paused) return;
    dTime += DeltaTime() * _speed;
    for (auto& group : _clips[static_cast<size_t>(_currentClip)]) {
        // At dTime 5 and length 2, a looped group samples at 1 and a plain one holds its end at 2.
        // The length check keeps fmod from dividing by zero, which would give NaN.
        const float t = group.Looped && group.TimeLength > 0.0f ? std::fmod(dTime, group.TimeLength)
                                                                : std::min(dTime, group.TimeLength);
        bool hasPosition = false;
        static const char* positionKeys[] = {"m_LocalPosition.x", "m_LocalPosition.y", "m_LocalPosition.z"};
        for (int axis = 0; axis < 3; ++axis) {
            auto it = group.Curves.find(positionKeys[axis]);
            if (it == group.Curves.end()) continue;
            position[axis] = it->second.Evaluate(t);
            hasPosition = true;
        }
        bool hasRotation = group.RotationType != RotationStorageType::None;
        if (group.RotationType == RotationStorageType::Angles) {
            // Starts from zero, so an angle without a curve counts as 0 degrees.
            core::Vec3 e(0.0f);
            static const char* angleKeys[] = {"localEulerAnglesRaw.x", "localEulerAnglesRaw.y",
                                              "localEulerAnglesRaw.z"};
            for (int axis = 0; axis < 3; ++axis) {
                auto it = group.Curves.find(angleKeys[axis]);
                if (it != group.Curves.end()) e[axis] = it->second.Evaluate(t);
            }
            rotation = core::Euler(e);
        } else if (group.RotationType == RotationStorageType::Quaternion) {
            static const char* quatKeys[] = {"m_LocalRotation.x", "m_LocalRotation.y", "m_LocalRotation.z",
                                             "m_LocalRotation.w"};
            float* parts[] = {&rotation.x, &rotation.y, &rotation.z, &rotation.w};
            for (int i = 0; i < 4; ++i) {
                auto it = group.Curves.find(quatKeys[i]);
                if (it != group.Curves.end()) *parts[i] = it->second.Evaluate(t);
            }
        }
        // In relative mode the root's curves are offsets from the start transform, with the
        // position turned by the start rotation first. From a start of (5, 0, 0) without rotation,
        // a curve value of (1, 0, 2) gives (6, 0, 2). Child objects take their curve values as
        // they are.
        if (group.IsRoot && _tweenerType == TweenerType::Relative) {
            if (hasPosition)
                group.Object->SetLocalPosition(StartPosition + core::Rotate(StartRotation, position));
            if (hasRotation) group.Object->SetRotation(StartRotation * rotation);
        } else {
            if (hasPosition) group.Object->SetLocalPosition(position);
            if (hasRotation) group.Object->SetRotation(rotation);
        }
        _stoped = !group.Looped && t >= group.TimeLength;
    }
    // Runs after the final pose has been written. _stoped then makes later updates return early,
    // so the command is not repeated until a clip is started again.
    if (_stoped) _onStop.Execute(*this);
}

void Operation_ChangeAnimation::CustomLinkProcess(const Json& root) {
    _bindings = ReadAnimators(Core::RequiredArray(root, "animators"), OwnerEntity());
}

void Operation_ChangeAnimation::Execute() {
    for (auto& [animator, index] : _bindings)
        if (animator) animator->PlayClip(index);
}

void Operation_AnimationPaused::CustomLinkProcess(const Json& root) {
    for (const auto& [animator, index] : ReadAnimators(root.Get("anim_pause"), OwnerEntity())) {
        (void)index;
        _animators.push_back(animator);
    }
}

// Execute toggles each animator's own state, whereas Pause and UnPause below set it outright along
// with the operation's.
void Operation_AnimationPaused::Execute() {
    for (AnimatedMove* animator : _animators)
        if (animator) animator->PauseUnPause();
}

void Operation_AnimationPaused::Pause() {
    Operation::Pause();
    for (AnimatedMove* animator : _animators)
        if (animator) animator->Pause();
}

void Operation_AnimationPaused::UnPause() {
    Operation::UnPause();
    for (AnimatedMove* animator : _animators)
        if (animator) animator->UnPause();
}

void EffectChangeAnimation::ProccessLinks(EntityBack& ownerEntity) {
    _bindings = ReadAnimators(Core::RequiredArray(_map, "animators"), ownerEntity);
    // The JSON is dropped once the links are resolved, since Execute works from _bindings alone.
    _map = core::Json();
}

void EffectChangeAnimation::Execute(BackComponent&) {
    for (auto& [animator, index] : _bindings)
        if (animator) animator->PlayClip(index);
}

} // namespace Tarvok::Battle::BackEnd
