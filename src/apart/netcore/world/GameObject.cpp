/*
 * Advances a battlefield object through its states, moves it, and converts it to and from an
 * 11-byte record. UpdateObject drives the rest: the active state supplies key frame and speed,
 * Rotate and Move apply them, then components, children and colliders follow. Scene changes are
 * never made directly but posted to the queue set by AttachScene; without a queue or handle the
 * object works the same and posts nothing. Children's positions are relative to their parent.
 */
#include "apart/netcore/world/GameObject.h"

#include "apart/netcore/world/Bytes.h"
#include "apart/netcore/world/Components.h"
#include "apart/netcore/world/ShotObject.h"
#include "framework/common/Common.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Core::Battle {

namespace {
// Fixed point within bytes 3 to 10: x in 1/32 units over 16 bits, z in 1/128 units
// over 24 bits, the heading in 1/10000 degree over 24 bits after folding into [0, 360).
constexpr float kXScale = 32, kZScale = 128, kAngleScale = 10000;

// Clamps before the cast, because converting an out-of-range value to an integer is undefined; NaN
// and infinity become 0. With scale 32, 1.5 becomes 48, and 2000 is held at 32767, which reads
// back as about 1023.97.
int32_t ToFixed(float value, float scale, int32_t limit) {
    if (!std::isfinite(value)) return 0;
    const double scaled = std::round(static_cast<double>(value) * scale);
    return static_cast<int32_t>(std::clamp(scaled, -static_cast<double>(limit), static_cast<double>(limit)));
}
} // namespace

ABaseGameObject::~ABaseGameObject() = default;

EGameEventType ABaseGameObject::CollisionResult(ABaseGameObject&) { return EGameEventType::eget_none; }

void ABaseGameObject::UpdateColliders(BaseObjectState& activeState) {
    const AnimationKeyFrame& frame = activeState.ActiveKeyFrame();
    // Collider ids count from 1 here, so key frames never move the collider in slot 0, and ids
    // outside the list are skipped.
    for (const ColliderAnimation& record : frame.Colliders)
        if (record.ColliderID >= 1 && record.ColliderID < static_cast<int>(colliders.size()))
            colliders[static_cast<size_t>(record.ColliderID)]->ChangeColliderProjection(record);
}

// Sets the flag of this object alone; children keep their own flag and only their scene objects
// follow.
void ABaseGameObject::Active(bool value) {
    active = value;
    if (!scene) return;
    const SceneHandle self = Instance;
    if (self != kNoScene) scene->Post([self, value](ISceneHost& host) { host.SetActive(self, value); });
    for (const auto& child : childs) {
        const SceneHandle handle = child->Instance;
        if (handle == kNoScene) continue;
        const core::Vec3 at = child->Position;
        // Captures plain values, so the posted command does not depend on the child still existing
        // when it runs.
        scene->Post([handle, self, value, at](ISceneHost& host) {
            host.SetActive(handle, value);
            host.SetParent(handle, self);
            host.SetLocalPose(handle, at, 0);
        });
    }
}

BaseObjectState& ABaseGameObject::ActiveState() {
    // With three states, index 3 goes back to 0 when CircleStates is set; otherwise it stays past
    // the end and the fallback state is returned.
    if (ActiveStateIndex >= States.size() && CircleStates) ActiveStateIndex = 0;
    if (ActiveStateIndex >= States.size()) return fallbackState_;
    BaseObjectState& state = States[ActiveStateIndex];
    // Filled in on first use. Capturing this is sound because objects can be neither copied nor
    // assigned, so the address stays the same for life.
    if (!state.PlaySceneAnimation)
        state.PlaySceneAnimation = [this](const std::string& name) { SetNewAnimationClip(name); };
    return state;
}

// The order matters: the state advances first so that Rotate and Move read the current key frame,
// rotation precedes movement because Move follows the direction Rotate has turned, and colliders
// come last, after the object has moved.
void ABaseGameObject::UpdateObject(float deltaTime) {
    ActiveState().UpdateState(deltaTime);
    if (ActiveState().Finished) {
        // The index may run past the last state here; the ActiveState call below wraps it or falls
        // back.
        ++ActiveStateIndex;
        ActiveState().StartState();
    }
    Rotate(deltaTime);
    Move(deltaTime);
    // Copied: a component may add or remove components.
    const auto now = components;
    // The copy also keeps a removed component alive until the loop ends. It can still get this
    // update with a null Owner, so components must check Owner.
    for (const auto& component : now)
        component->Update(deltaTime);
    for (const auto& child : childs)
        if (child->Instance != kNoScene && scene) {
            const SceneHandle handle = child->Instance;
            const core::Vec3 at = child->Position;
            scene->Post([handle, at](ISceneHost& host) { host.SetLocalPose(handle, at, 0); });
        }
    UpdateColliders(ActiveState());
}

void ABaseGameObject::Rotate(float deltaTime) {
    BaseObjectState& state = ActiveState();
    const AnimationKeyFrame& key = state.ActiveKeyFrame();
    // The key frame's rotation is added whole at each call, while the speed is scaled by time:
    // rotation 2 and speed 90 over 0.1 seconds add 11 degrees.
    Angle(Angle() + key.Rotation + state.AngleSpeed * deltaTime);
    state.Direction = RotateY(state.Direction, Angle());
}

void ABaseGameObject::Move(float deltaTime) {
    BaseObjectState& state = ActiveState();
    const AnimationKeyFrame& key = state.ActiveKeyFrame();
    // The trajectory is two-dimensional; its y goes to world z, and height changes only through
    // the key frame and direction.
    Position += key.Position + core::Vec3(state.TraectoryPosition.x, 0, state.TraectoryPosition.y) +
                state.Direction * state.Speed * deltaTime;
}

void ABaseGameObject::SetActiveState(uint16_t stateIndex) {
    if (stateIndex >= States.size()) return;
    ActiveStateIndex = stateIndex;
    BaseObjectState& state = ActiveState();
    if (!state.Activities.empty()) {
        // An activity without a clip asks for the empty name, which changes nothing unless
        // animations holds an unnamed clip.
        const auto& clip = state.CurrentActivity().Clip;
        SetNewAnimationClip(clip ? clip->SceneClipName : std::string());
    }
}

void ABaseGameObject::AddChild(std::shared_ptr<ABaseGameObject> child, const core::Json& record) {
    if (!child) return;
    // A record without a text position leaves the child where it was.
    if (const core::Json* at = record.Find("Position"); at && at->IsString())
        child->Position = Nimbra::Common::Common::Vector3Deserialize(at->AsString());
    childs.push_back(std::move(child));
}

void ABaseGameObject::AddChild_2(std::shared_ptr<ABaseGameObject> child) {
    if (child) childs.push_back(std::move(child));
}

std::shared_ptr<ABaseGameObject> ABaseGameObject::GetChild(int ind) const {
    if (ind < 0 || ind >= static_cast<int>(childs.size())) return nullptr;
    return childs[static_cast<size_t>(ind)];
}

void ABaseGameObject::AddComponent(std::shared_ptr<ATarvokComponent> component) {
    if (!component) return;
    component->Owner = this;
    components.push_back(std::move(component));
}

// Matches by identity, and clears Owner so that anyone still holding the component no longer
// reaches this object.
void ABaseGameObject::RemoveComponent(const std::shared_ptr<ATarvokComponent>& component) {
    auto found = std::find(components.begin(), components.end(), component);
    if (found == components.end()) return;
    (*found)->Owner = nullptr;
    components.erase(found);
}

std::shared_ptr<TarvokAnimationClip> ABaseGameObject::GetClipByName(const std::string& clipName) const {
    for (const auto& clip : animations)
        if (clip && clip->SceneClipName == clipName) return clip;
    return nullptr;
}

std::shared_ptr<TarvokAnimationClip> ABaseGameObject::GetClipByIndex(int clipIndex) const {
    // Valid indices run from 1 to size - 1; slot 0 is not reachable this way.
    if (clipIndex < 1 || clipIndex >= static_cast<int>(animations.size())) return nullptr;
    return animations[static_cast<size_t>(clipIndex)];
}

// An unknown name leaves the current clip in place. An unnamed clip changes the animation state
// but sends the scene nothing to play.
void ABaseGameObject::SetNewAnimationClip(const std::string& clipName) {
    std::shared_ptr<TarvokAnimationClip> clip = GetClipByName(clipName);
    if (!clip) return;
    animationState.SetNewClip(clip);
    if (scene && Instance != kNoScene && !clip->SceneClipName.empty()) {
        const SceneHandle handle = Instance;
        const std::string name = clip->SceneClipName;
        scene->Post([handle, name](ISceneHost& host) { host.PlayClip(handle, name); });
    }
}

// Bytes 0-1 hold the id, 2 the category, 3-4 x, 5-7 z and 8-10 the heading; height is not carried.
// For example, x 10.5 becomes 336 and z -2.5 becomes -320.
std::array<uint8_t, ABaseGameObject::kRecordSize> ABaseGameObject::GetObjectAsBuffer() const {
    std::array<uint8_t, kRecordSize> out{};
    Bytes::PutU16(&out[0], UniqueID);
    out[2] = ObjectCategoryID;
    Bytes::PutU16(&out[3], static_cast<uint16_t>(static_cast<int16_t>(ToFixed(Position.x, kXScale, 32767))));
    Bytes::PutI24(&out[5], ToFixed(Position.z, kZScale, 0x7FFFFF));
    // fmod keeps the sign, so -90 stays -90 and then becomes 270, stored as 2700000. Even a full
    // circle, 3600000, fits in 24 signed bits.
    float heading = std::isfinite(Angle()) ? std::fmod(Angle(), 360.0f) : 0.0f;
    if (heading < 0) heading += 360;
    Bytes::PutI24(&out[8], ToFixed(heading, kAngleScale, 0x7FFFFF));
    return out;
}

// Needs kRecordSize readable bytes. Position.y keeps its old value, and the scene object is moved
// at once.
void ABaseGameObject::SetObjectFromBuffer(const uint8_t* buffer) {
    UniqueID = Bytes::GetU16(&buffer[0]);
    ObjectCategoryID = buffer[2];
    Position.x = static_cast<float>(static_cast<int16_t>(Bytes::GetU16(&buffer[3]))) / kXScale;
    Position.z = static_cast<float>(Bytes::GetI24(&buffer[5])) / kZScale;
    Angle(static_cast<float>(Bytes::GetI24(&buffer[8])) / kAngleScale);
    SyncScene();
}

void ABaseGameObject::AttachScene(SceneHandle handle, std::shared_ptr<SceneQueue> queue) {
    Instance = handle;
    scene = std::move(queue);
}

void ABaseGameObject::SyncScene() {
    if (!scene || Instance == kNoScene) return;
    const SceneHandle handle = Instance;
    const core::Vec3 at = Position;
    const float heading = Angle();
    scene->Post([handle, at, heading](ISceneHost& host) { host.SetLocalPose(handle, at, heading); });
}

// Shots take health, but contact with other objects reports a hit as well.
EGameEventType DestroyableGameObject::CollisionResult(ABaseGameObject& other) {
    if (auto* shot = dynamic_cast<SimpleShotObject*>(&other)) ChangeHealth(shot->ShotData.DamageValue);
    return EGameEventType::eget_objectHitted;
}

void DestroyableGameObject::ChangeHealth(float deltaHealth) {
    // The amount is damage: 15 taken from 10 leaves -5, and a negative amount heals.
    Health -= deltaHealth;
    if (Health <= 0 && DeadCallback) DeadCallback(*this);
}

} // namespace Tarvok::Core::Battle
