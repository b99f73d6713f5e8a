/*
 * Steers the plane and holds the multipliers that boosters and equipment share. Each Update turns
 * the input into a target offset, the distance to it into a speed, and that speed into a position
 * on top of a base point that moves with the level's scrolling. The multipliers are observable, so
 * equipment and the speed limits can follow their changes.
 */
#include "domain/simulation/player/PlayerPlane.h"

#include "core/math/Rotation.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/damage/DestroyableAllied.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Battle::BackEnd {

namespace {
constexpr float kTopSpeedPerAgility = 180.0f;
constexpr float kAccelerationPerAgility = 800.0f;
constexpr float kSideSpeedFactor = 1.15f;
constexpr float kEaseDistance = 20.0f;
constexpr float kBankDegreesPerSpeed = -0.4f;
// A floor for the attack-time multiplier, which is a factor on the weapon interval, not a time in
// seconds.
constexpr float kMinAttackTime = 0.33f;
} // namespace

PlayerPlane::PlayerPlane(const Json& root)
    : BackComponent(root)
    , _dronePoints{core::Vec3(-15.0f, 0.0f, -15.0f), core::Vec3(15.0f, 0.0f, -15.0f),
                   core::Vec3(-30.0f, 0.0f, 10.0f), core::Vec3(30.0f, 0.0f, 10.0f)}
    , _mainWeaponZOffset(Core::ReadFloat(root, "mWeaponOffset", 0.0f))
    , _secondWeaponZOffset(Core::ReadFloat(root, "sWeaponOffset", 0.0f)) {
    CreateData();
}

void PlayerPlane::SetCharacteristics(const Model::ShipCharacteristics& characteristics) {
    _characteristics = characteristics;
    // Builds new multiplier objects, so boosts gained so far are lost and observers of the old
    // ones are not carried over. Call it before others bind.
    CreateData();
}

void PlayerPlane::CreateData() {
    _damageMultipler = core::Make<Nimbra::Common::ObservableValuePrivate<float>>(
        "planeDamageMultypler", _characteristics.DamageKoef, _setDamageMultypler);
    _interractRadiusMultipler = core::Make<Nimbra::Common::ObservableValuePrivate<float>>(
        "planeInterractRAdiusMul", 1.0f, _setInterractRadiusMultipler);
    AttackTimeMultipler = std::make_unique<Core::MultyplerModificatorM>(
        "planeAttackTimeMultypler", _characteristics.AttakKoef, _setAttackTimeMultypler);
    SpeedMultipler = std::make_unique<Core::MultyplerModificatorM>(
        "planeSpeedTimeMultypler", _characteristics.Agility, _setSpeedRadiusMultipler);
    // The speed limits are derived here, so they follow each change: a value of 1.2 gives a top
    // speed of 216 and an acceleration of 960.
    SpeedMultipler->Value().BindObserver({this, [this](Nimbra::Common::ObservableValueChanged<float>& e) {
                                              _maxSpeed = e.Value() * kTopSpeedPerAgility;
                                              _accelleration = e.Value() * kAccelerationPerAgility;
                                          }});
}

core::Vec3 PlayerPlane::RegisterDrone(EntityBack* entity) {
    for (size_t i = 0; i < _activeDrones.size(); ++i) {
        if (!_activeDrones[i]) {
            _activeDrones[i] = entity;
            return _dronePoints[i];
        }
    }
    // With no free slot the drone is not recorded and gets a zero offset.
    return core::Vec3(0.0f);
}

void PlayerPlane::UnRegisterDrone(EntityBack* entity) {
    for (auto& slot : _activeDrones)
        if (slot == entity) slot = nullptr;
}

void PlayerPlane::AddDamageMultipler(float k) { _setDamageMultypler(_damageMultipler->Get() * k); }

void PlayerPlane::AddAttackTimeMultipler(float k) {
    // Boosts multiply, but the factor stops at the floor: from 1, a boost of 0.5 taken twice gives
    // 0.33, not 0.25.
    _setAttackTimeMultypler(std::max(AttackTimeMultipler->Current() * k, kMinAttackTime));
}

void PlayerPlane::DamageBoosterPickuped(float k) {
    // Raised before the change, so listeners still read the old multiplier.
    OnDamageBoosterPickup.Raise();
    AddDamageMultipler(k);
}

void PlayerPlane::AttackTimeBoosterPickuped(float k) {
    OnAttackTimeBoosterPickup.Raise();
    AddAttackTimeMultipler(k);
}

void PlayerPlane::Heal(float part) {
    if (_planeDestroyable) _planeDestroyable->Heal(part);
}

void PlayerPlane::SetHp(float part) {
    if (_planeDestroyable) _planeDestroyable->SetHP(part);
}

void PlayerPlane::TurnOnImmortal(float seconds) {
    if (_planeDestroyable) _planeDestroyable->SetInvunarable(seconds);
}

float PlayerPlane::UpdateLinearSpeed(float v, float d, float dT, float vmax) const {
    const float a = _accelleration;
    // The highest speed that a deceleration of a can stop within the distance, equal to sqrt(2 * a
    // * |d|); the test avoids a division by zero. For a = 800 and d = 4 it is 80.
    const float brake = a > 0.0f ? std::sqrt(2.0f * std::fabs(d) / a) * a : 0.0f;
    const float r = std::fabs(d) / kEaseDistance;
    // Within 20 units the allowed speed falls with the power 1.5 of the distance: 5 units away
    // leaves 0.125 of vmax.
    const float ease = r > 1.0f ? 1.0f : std::pow(r, 1.5f);
    const float cap = std::min(ease * vmax, brake);
    if (d > CONTROL_TOLERANCE) return std::min(cap, std::min(vmax, v + a * dT));
    if (d < -CONTROL_TOLERANCE) return std::max(-cap, std::max(-vmax, v - a * dT));
    // Inside the tolerance the speed fades by 30 percent per call, whatever dT is.
    return v * 0.7f;
}

// Advances the start and ending clocks as it goes, so it must run just once per frame.
core::Vec3 PlayerPlane::GetBasePosition(float dT) {
    LevelBackend& level = BackLevel();
    const float s = level.ScrollingOffset + 40.0f;
    switch (level.State()) {
    case Core::LevelState::Ended: {
        _endingPositionOffset += dT;
        const float e = _endingPositionOffset;
        return core::Vec3(0.0f, 100.0f, s + 50.0f * e * e);
    }
    case Core::LevelState::Process: {
        if (_startPositionLerp < 1.0f) {
            _startPositionLerp += 0.9f * dT;
            const float p = _startPositionLerp;
            // A smoothstep from 1 down to 0: halfway, t is 0.5, which gives height 145 and a place
            // 5 units behind s. At t = 1 the result equals the WaitPlayers position, so the fly-in
            // starts without a jump.
            const float t = 1.0f - (3.0f * p * p - 2.0f * p * p * p);
            return core::Vec3(0.0f, 100.0f + 90.0f * t, s - 10.0f * t);
        }
        return core::Vec3(0.0f, 100.0f, s);
    }
    case Core::LevelState::WaitPlayers:
        return core::Vec3(0.0f, 190.0f, s - 10.0f);
    default:
        return core::Vec3(0.0f, 100.0f, s);
    }
}

void PlayerPlane::Update() {
    const float dT = BackLevel().CurrentInterval.DeltaTime;
    UpdateControll();
    UpdateVelocty(dT);
    UpdatePosition(dT);
}

void PlayerPlane::UpdateControll() {
    if (!_controll) return;
    if (_controll->sCotrollType == Core::ControllType::Swipes) {
        // A new drag starts from where the plane is, not from the earlier target.
        if (_controll->ConrollTargetIndex != _currentDragIndex) {
            _currentDragIndex = _controll->ConrollTargetIndex;
            _dragStartPosition = _controllOffset;
        }
        _targetPosition = _dragStartPosition + _controll->ControllTargetOffset;
    } else if (_controll->sCotrollType == Core::ControllType::Direct) {
        _targetPosition = _controll->ControllTargetOffset;
    }
    _targetPosition.x = std::clamp(_targetPosition.x, -Core::PlayerControll::MAX_DEVIATION_SIDE,
                                   Core::PlayerControll::MAX_DEVIATION_SIDE);
    _targetPosition.y = std::clamp(_targetPosition.y, Core::PlayerControll::MAX_DEVIATION_BACK,
                                   Core::PlayerControll::MAX_DEVIATION_FRONT);
}

void PlayerPlane::UpdateVelocty(float dT) {
    _speed.x =
        UpdateLinearSpeed(_speed.x, _targetPosition.x - _controllOffset.x, dT, _maxSpeed * kSideSpeedFactor);
    _speed.y = UpdateLinearSpeed(_speed.y, _targetPosition.y - _controllOffset.y, dT, _maxSpeed);
    _controllOffset += _speed * dT;
}

void PlayerPlane::UpdatePosition(float dT) {
    const core::Vec3 b = GetBasePosition(dT);
    // The second control axis runs along the level's z, and the height comes from the base point
    // alone.
    Owner()->SetLocalPosition(core::Vec3(b.x + _controllOffset.x, b.y,
                                         b.z + _controllOffset.y + Core::PlayerControll::START_OFFSET));
    // The roll follows the sideways speed: 100 gives -40 degrees.
    Owner()->SetRotation(core::Euler(0.0f, 0.0f, _speed.x * kBankDegreesPerSpeed));
}

} // namespace Tarvok::Battle::BackEnd
