/*
 * Spawns drones up to a set count, arms them and moves them with the plane. A bay's update creates
 * a drone, links its controller to the plane, which registers it for a slot, and then lets the
 * derived bay configure it. When an entity is deactivated, the bay drops it from its list, which
 * makes room for a replacement. The two controllers hold the slot differently: one steers toward
 * it at a built-up speed, the other is placed on it with a lagging offset and a looping drift.
 */
#include "domain/simulation/drones/DroneBays.h"

#include "core/Statics.h"
#include "core/math/Rotation.h"
#include "core/math/Scalar.h"
#include "core/math/Vector.h"
#include "core/math/VectorText.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/drones/DroneAbility.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "domain/simulation/shots/ShotController.h"
#include "domain/simulation/shots/ShotEmitter.h"
#include "domain/simulation/timelines/BehaviourTimeline.h"

#include <algorithm>

namespace Tarvok::Battle::BackEnd {

namespace {

constexpr const char* kDriftX =
    "0:0:1:1;0.08499352:0.2060087:1:1;0.1067425:-0.1243992:-16.98403:-16.98403;0.1456157:-0.4644607:1:1;0."
    "1946967:-0.0911693:8.384912:8.384912;0.237182:0.1238199:4.585166:4.585166;0.3225952:0.1487675:0.981918:"
    "0."
    "981918;0.3444693:0.3532891:3.179814:3.179814;0.3805826:0.4192889:11.16372:11.16372;0.3971081:0.8036578:"
    "14."
    "37523:14.37523;0.4261214:0.953634:1:1;0.4574907:0.6707528:-16.15475:-16.15475;0.4863217:0.4028306:-18."
    "19777:"
    "-18.19777;0.4897646:0.1064671:-15.76451:-15.76451;0.517787:-0.1548349:-0.5861127:-0.5861127;0.6287879:-"
    "0."
    "1907113:-7.234591:-7.234591;0.6412476:-0.5329365:-14.20698:-14.20698;0.6721048:-0.689424:-13.76036:-13."
    "76036;"
    "0.6972643:-0.9908198:0.01348767:0.01348767;0.8280998:-0.6822475:5.317492:5.317492;0.8816156:-0.1082421:"
    "22."
    "9531:22.9531;0.9127951:0.3580837:6.241864:6.241864;0.9992676:0.002365112:-3.119415:-3.119415";
constexpr const char* kDriftZ =
    "0:0:0:0;0.04022158:-0.3962249:0:0;0.08243401:-1.033723:0:0;0.1405687:-0.2183413:0:0;0.2138244:-0."
    "7658437:0:"
    "0;0.2769977:0.1672978:0:0;0.3400969:0.7357882:10.63057:10.63057;0.3743475:0.555882:0:0;0.4113497:0."
    "735446:-"
    "11.40052:-11.40052;0.4620984:0.3846181:0:0;0.4839409:-0.1988499:0:0;0.5752074:-0.7044945:0:0;0.661575:0."
    "3074102:0:0;0.7385239:0.5904088:0:0;0.8102974:0.2235413:-37.0181:-37.0181;0.823068:-0.7915305:0:0;0."
    "8775894:"
    "-0.2436631:16.87371:16.87371;0.924453:0.271718:0:0;1:0:0:0";

// The drift shared by every pinned drone; a component map may replace it.
struct DriftCurves {
    Core::Spline x;
    Core::Spline z;
};
// The curves are built on first use, so they exist whichever caller comes first.
DriftCurves& Drift() {
    static DriftCurves curves;
    return curves;
}
// Emptying the curves makes the next pinned controller fill them again, from its own map or from
// the defaults.
core::ResetHook resetDrift([] { Drift() = DriftCurves{}; });

} // namespace

void EquipmentDroneBay::CustomLinkProcess(const Json&) {
    // The signal reports every entity of the level, not just drones, so RemoveEntity must ignore
    // strangers. The call is virtual, so a derived bay's clean-up runs too.
    BackLevel().OnEntityDeactivate.Connect([this](EntityBack& e) { RemoveEntity(e); }, this);
}

void EquipmentDroneBay::Configure(const Json& config) {
    _droneBay = config.IsObject() ? config.Get("droneBay") : Json();
    _spawnObjectID = Core::ReadString(_droneBay, "sObj");
    _spawnCount = Core::ReadInt(_droneBay, "cnt", 0);
    // The first drone waits the full respawn time as well, because the delay starts at the
    // interval.
    _interval = _spawnDelay = Core::ReadFloat(_droneBay, "respTime", 0.0f);
}

void EquipmentAttackDroneBay::Configure(const Json& config) {
    EquipmentDroneBay::Configure(config);
    _damage = Core::ReadInt(_droneBay, "damage", 0);
    _armorPiercing = Core::ReadInt(_droneBay, "penetrate", 0);
    _attackTime = Core::ReadFloat(_droneBay, "attTime", 0.0f);
}

void EquipmentDroneBay::Update() {
    // The delay stands still while the bay is full and resumes from its remaining value once a
    // drone is lost.
    if (static_cast<int32_t>(_spawnedEntities.size()) >= _spawnCount) return;
    _spawnDelay -= BackLevel().CurrentInterval.DeltaTime;
    if (_spawnDelay <= 0.0f) Spawn();
}

void EquipmentDroneBay::Spawn() {
    // Adding the interval instead of assigning it carries the overshoot over: with an interval of
    // 2 and a delay of -0.1, the next wait is 1.9. At most one drone appears per update.
    _spawnDelay += _interval;
    LevelBackend& level = BackLevel();
    core::Ref<EntityBack> drone = EntityBack::Create(level, _spawnObjectID);
    drone->EntityType = ShotType::AlliedShot;
    drone->RootObject()->SetLocalPosition(Owner()->WorldPosition());
    drone->RootObject()->SetRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    level.AddEntity(drone);
    drone->Activate();
    // The list holds plain pointers that do not keep a drone alive, so each must be taken out when
    // its entity is deactivated.
    _spawnedEntities.push_back(drone.Get());
    if (auto* controller = drone->RootObject()->GetComponent<PlayerDroneTwinner>())
        controller->SetOwnerPlane(Plane);
    // The drone is already active and linked to the plane here, so a derived bay changes a running
    // entity.
    SpawnPostProcess(*drone);
}

void EquipmentAttackDroneBay::SpawnPostProcess(EntityBack& drone) {
    for (ShotEmitter* e : drone.GetComponents<ShotEmitter>()) {
        e->SetDamage(_damage);
        e->PenetrationAbility = _armorPiercing;
    }
    // The emitters are armed before this check, so a drone driven by a timeline still gets the
    // bay's damage and piercing.
    if (drone.GetComponent<BehaviourTimelineBack>()) return;
    for (ShotController* c : drone.GetComponents<ShotController>())
        c->SetActionInterval(_attackTime);
}

void EquipmentDroneBay::RemoveEntity(EntityBack& entity) {
    auto it = std::find(_spawnedEntities.begin(), _spawnedEntities.end(), &entity);
    // Only a drone of this bay gets past this line, so the plane is never asked to unregister
    // another entity on its behalf.
    if (it == _spawnedEntities.end()) return;
    _spawnedEntities.erase(it);
    if (Plane) Plane->UnRegisterDrone(&entity);
}

void EquipmentAvengerDroneBay::Configure(const Json& config) {
    EquipmentAttackDroneBay::Configure(config);
    _abilityTime = Core::ReadFloat(_droneBay, "coolDown", 0.0f);
    _abilityRange = Core::ReadFloat(_droneBay, "abilRange", 0.0f);
    _abilityPower = Core::ReadFloat(_droneBay, "abilPower", 0.0f);
    _bossAffect = Core::ReadFloat(_droneBay, "abilBossAffect", 0.0f);
}

void EquipmentAvengerDroneBay::SpawnPostProcess(EntityBack& drone) {
    EquipmentAttackDroneBay::SpawnPostProcess(drone);
    auto* ability = drone.RootObject()->GetComponent<DroneAbility>();
    // A drone without an ability still serves as an ordinary attack drone.
    if (!ability) return;
    ability->SetPlane(Plane);
    ability->SetAbilityCooldown(_abilityTime);
    ability->SetAbilityRange(_abilityRange);
    ability->SetAbilityPower(_abilityPower);
    ability->SetAbilityBossAffect(_bossAffect);
    Destroyable* planeDestroyable = Plane ? Plane->PlaneDestroyable() : nullptr;
    if (!planeDestroyable) return;
    // The callback holds the ability weakly and does nothing once it is gone. The token is kept
    // with the drone so that RemoveEntity can disconnect exactly this listener.
    const core::Token token = planeDestroyable->OnHit.Connect(
        [weak = core::Weak<DroneAbility>(ability)](Shot* shot) {
            if (DroneAbility* a = weak.Get()) a->ActivateAbility(shot);
        },
        this);
    _subscriptions.push_back(Subscription{&drone, token});
}

void EquipmentAvengerDroneBay::RemoveEntity(EntityBack& entity) {
    EquipmentDroneBay::RemoveEntity(entity);
    Destroyable* planeDestroyable = Plane ? Plane->PlaneDestroyable() : nullptr;
    // The entity serves only as a key here. An entity that is not one of the bay's drones matches
    // no entry and leaves the list as it was.
    for (auto it = _subscriptions.begin(); it != _subscriptions.end();) {
        if (it->Drone != &entity) {
            ++it;
            continue;
        }
        if (planeDestroyable) planeDestroyable->OnHit.Disconnect(it->Token);
        it = _subscriptions.erase(it);
    }
}

DroneFollowController::DroneFollowController(const Json& root)
    : PlayerDroneTwinner(root)
    , _damping(Core::ReadFloat(root, "damping", 0.0f))
    , _speed(Core::ReadFloat(root, "speed", 0.0f)) {
    const Json* range = root.Find("range");
    if (range && range->IsString()) {
        if (auto v = core::ParseVec2(range->AsString())) _maxMinDistance = *v;
    }
    // The range's x is the near distance and its y the far one. A near of 4 and a far of 14 give a
    // dead zone of 1; a missing or unreadable range leaves all three at zero.
    _dead_zone = (_maxMinDistance.y - _maxMinDistance.x) * 0.1f;
}

void DroneFollowController::PlaneLinked() {
    if (Plane) _trgPosition = Plane->RegisterDrone(&OwnerEntity());
}

void DroneFollowController::Update() {
    if (Plane) FollowPlayerBehaiour();
}

void DroneFollowController::FollowPlayerBehaiour() {
    const core::Vec3 planePos = Plane->Owner()->WorldPosition();
    const core::Vec3 own = Owner()->WorldPosition();
    // Height is left out of the steering, since RemoveDiff puts the drone at the plane's height
    // directly.
    const core::Vec3 d(planePos.x + _trgPosition.x - own.x, 0.0f, planePos.z + _trgPosition.z - own.z);
    const float m = core::Magnitude(d);
    const float nearD = _maxMinDistance.x;
    const float farD = _maxMinDistance.y;
    float sign = -1.0f;
    // Outside its band the drone heads for the point `near` short of its slot and leans
    // into the travel; inside it slows down along its last direction.
    if ((m > farD || m < nearD) && m > _dead_zone) {
        const core::Vec3 n = core::Normalized(d);
        // Subtracting the near distance also turns the drone round when it is too close. With near
        // 4, a slot 20 away leaves 16 toward it, while a slot 2 away leaves -2, so the drone backs
        // off.
        _diff = core::Normalized(d - n * nearD);
        // The up vector is tipped toward the travel: moving along x gives (1,0,0) and an up of
        // (2,1,0) before normalising. SetRotation then applies only part of that lean.
        _moveRotation = core::LookRotation(core::kVecForward, core::kVecUp + 2.0f * _diff);
        // A positive sign builds up lean and speed, and a negative one lets both fade.
        sign = 1.0f;
    }
    SetRotation(sign);
    RemoveDiff(sign);
}

void DroneFollowController::SetRotation(float dirSign) {
    // Without damping the lean is complete at once. The built-up time is capped at 1, so a damping
    // of 2 gives a lean of at most 0.5.
    const float lean = _damping > 0.0f ? core::Clamp01(_accelTime / _damping) : 1.0f;
    Owner()->SetRotation(core::Slerp(core::Quat(1.0f, 0.0f, 0.0f, 0.0f), _moveRotation, lean));
    _accelTime = core::Clamp01(_accelTime + BackLevel().CurrentInterval.DeltaTime * dirSign);
}

void DroneFollowController::RemoveDiff(float accelSign) {
    const float dt = BackLevel().CurrentInterval.DeltaTime;
    // The speed share grows or shrinks by dt / damping. With damping 0.5 and a step of 0.1 it
    // changes by 0.2, so full speed takes five steps; without damping it takes one.
    _accelSpeedTime = core::Clamp01(_accelSpeedTime + (_damping > 0.0f ? dt / _damping : 1.0f) * accelSign);
    _acceleratedSpeed = _speed * _accelSpeedTime;
    const core::Vec3 p = Owner()->LocalPosition;
    Owner()->SetLocalPosition(core::Vec3(p.x + _acceleratedSpeed * _diff.x * dt,
                                         Plane->Owner()->WorldPosition().y,
                                         p.z + _acceleratedSpeed * _diff.z * dt));
}

PinnedController::PinnedController(const Json& root)
    : PlayerDroneTwinner(root) {
    DriftCurves& drift = Drift();
    // A map's curves replace the shared ones for all pinned drones, including those already
    // flying. The defaults are used only while nothing has been set, so they never overwrite a
    // map's curves.
    if (root.Has("driftCurveX")) {
        drift.x = Core::ReadSpline(root, "driftCurveX");
        drift.z = Core::ReadSpline(root, "driftCurveZ");
    } else if (drift.x.Empty()) {
        drift.x = Core::Spline::Parse(kDriftX);
        drift.z = Core::Spline::Parse(kDriftZ);
    }
}

void PinnedController::PlaneLinked() {
    if (Plane) _pinPosition = Plane->RegisterDrone(&OwnerEntity());
}

void PinnedController::Update() {
    if (!Plane) return;
    const float dt = BackLevel().CurrentInterval.DeltaTime;
    const core::Vec3 p = Plane->Owner()->WorldPosition() + _pinPosition;
    // The offset takes up the slot's movement in reverse, so the drone lags: a slot going from x 5
    // to x 7 adds -2. Along z there is also a steady push of 10 units per second.
    _inertialOffset.x += _pastPoss.x - p.x;
    _inertialOffset.y = 0.0f;
    _inertialOffset.z += (_pastPoss.z - p.z) + 10.0f * dt;
    _pastPoss = p;
    // A sudden jump of the plane could leave the drone far behind, so a long offset is cut to
    // length 15 with its direction kept.
    if (core::SqrMagnitude(_inertialOffset) > 255.0f)
        _inertialOffset = core::Normalized(_inertialOffset) * 15.0f;
    // The offset fades in proportion to its size; a step of 0.1 leaves 0.7 of it.
    _inertialOffset *= 1.0f - 3.0f * dt;
    // One curve loops in 10 seconds and the other in about 14.3, so the combined path repeats only
    // after 100. Subtracting 1 keeps the remainder and avoids a hitch at the wrap.
    _driftX += 0.1f * dt;
    if (_driftX > 1.0f) _driftX -= 1.0f;
    _driftZ += 0.07f * dt;
    if (_driftZ > 1.0f) _driftZ -= 1.0f;
    const core::Vec3 drift(1.2f * Drift().x.Evaluate(_driftX), 0.0f, 1.2f * Drift().z.Evaluate(_driftZ));
    // The position is rebuilt from the slot each step, so the drift does not add up over time.
    Owner()->SetLocalPosition(p + _inertialOffset + drift);
}

} // namespace Tarvok::Battle::BackEnd
