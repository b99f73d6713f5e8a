/*
 * Joins the plane's movement state with the multipliers that other code acts on. Named attack-time
 * and speed changes are forwarded to two modificator objects, while the accessors return
 * references to the observable values instead of plain numbers. The input record and the
 * destroyable part are bound from outside as raw pointers. The bound pointers start null and the
 * unique_ptr members start empty, so binding and creation have to come before any call that relies
 * on them.
 */
#pragma once
// Flies the player's plane: on every step it eases the plane toward the touch target
// within fixed bounds, and it holds the damage, attack-time and speed multipliers
// that weapons and perks read and change, the drone slots around the plane and the
// hooks that heal it and make it invulnerable.
#include "core/Signal.h"
#include "domain/model/ShipCharacteristics.h"
#include "domain/simulation/core/MultiplerModificator.h"
#include "domain/simulation/core/PlayerControll.h"
#include "domain/simulation/entities/BackComponent.h"

#include <array>
#include <memory>

namespace Tarvok::Battle::BackEnd {

// Named here only for pointers and references, so this header does not need their full
// definitions.
class DestroyablePlayerPlane;
class EntityBack;

class PlayerPlane : public BackComponent {
public:
    TARVOK_COMPONENT_TYPE(Player_Plane)
    static constexpr float CONTROL_TOLERANCE = 2.0f;

    explicit PlayerPlane(const Json& root);
    const char* ClassName() const override { return "PlayerPlane"; }

    void SetCharacteristics(const Model::ShipCharacteristics& characteristics);
    void CreateData();
    core::Vec3 RegisterDrone(EntityBack* entity);
    void UnRegisterDrone(EntityBack* entity);
    void AddDamageMultipler(float k);
    void AddAttackTimeMultipler(float k);
    // Forwards straight to the modificator object without a null check, so AttackTimeMultipler
    // must already exist. The name is the key: the same text has to be passed to
    // RemoveAttackTimeModificator later.
    void AddAttackTimeModificator(const std::string& name, float k) { AttackTimeMultipler->Add(name, k); }
    void RemoveAttackTimeModificator(const std::string& name) { AttackTimeMultipler->Remove(name); }
    void AddSpeedModificator(const std::string& name, float k) { SpeedMultipler->Add(name, k); }
    void DamageBoosterPickuped(float k);
    void AttackTimeBoosterPickuped(float k);
    void Heal(float part);
    void SetHp(float part);
    void TurnOnImmortal(float seconds);
    // Stores the pointer without taking ownership, so the record must stay alive for as long as
    // the plane may read it.
    void BindControll(Core::PlayerControll* record) { _controll = record; }
    void BindDestroyable(DestroyablePlayerPlane* destroyable) { _planeDestroyable = destroyable; }
    void Update() override;

    float MainWeaponZOffset() const { return _mainWeaponZOffset; }
    float SecWeaponZOffset() const { return _secondWeaponZOffset; }
    DestroyablePlayerPlane* PlaneDestroyable() const { return _planeDestroyable; }
    // Returns the observable itself, not a copy of its current number. The dereference needs
    // _damageMultipler to be set first.
    Nimbra::Common::ObservableValuePrivate<float>& DamageMultipler() { return *_damageMultipler; }
    Nimbra::Common::ObservableValuePrivate<float>& AttackTimeValue() { return AttackTimeMultipler->Value(); }
    Nimbra::Common::ObservableValuePrivate<float>& InterractRadiusMultipler() {
        return *_interractRadiusMultipler;
    }
    Nimbra::Common::ObservableValuePrivate<float>& SpeedValue() { return SpeedMultipler->Value(); }
    float MaxSpeed() const { return _maxSpeed; }
    core::Vec2 ControllOffset() const { return _controllOffset; }

    // Owned by the plane yet public, so callers can also reach the modificators directly. Being
    // unique_ptr members, they make the plane non-copyable.
    std::unique_ptr<Core::MultyplerModificatorM> AttackTimeMultipler;
    std::unique_ptr<Core::MultyplerModificatorM> SpeedMultipler;
    core::Signal<> OnDamageBoosterPickup;
    core::Signal<> OnAttackTimeBoosterPickup;

private:
    // One step: the target from the input, the velocity toward it, the pose.
    void UpdateControll();
    void UpdateVelocty(float dT);
    void UpdatePosition(float dT);
    // Const, so it can only report a new speed through its return value; storing it is left to the
    // caller.
    float UpdateLinearSpeed(float v, float d, float dT, float vmax) const;
    core::Vec3 GetBasePosition(float dT);

    std::array<core::Vec3, 4> _dronePoints;
    // The braces set all four pointers to null, so each drone slot starts out free.
    std::array<EntityBack*, 4> _activeDrones{};
    core::Ref<Nimbra::Common::ObservableValuePrivate<float>> _damageMultipler;
    // The setters stay private while the matching observables are handed out through the public
    // accessors.
    Core::MultiplerModificator::Setter _setDamageMultypler;
    core::Ref<Nimbra::Common::ObservableValuePrivate<float>> _interractRadiusMultipler;
    Core::MultiplerModificator::Setter _setInterractRadiusMultipler;
    Core::MultiplerModificator::Setter _setAttackTimeMultypler;
    Core::MultiplerModificator::Setter _setSpeedRadiusMultipler;
    float _mainWeaponZOffset = 0.0f;
    float _secondWeaponZOffset = 0.0f;
    Model::ShipCharacteristics _characteristics;
    DestroyablePlayerPlane* _planeDestroyable = nullptr;
    Core::PlayerControll* _controll = nullptr;
    core::Vec2 _controllOffset{0.0f};
    core::Vec2 _dragStartPosition{0.0f};
    core::Vec2 _targetPosition{0.0f};
    uint8_t _currentDragIndex = 0;
    core::Vec2 _speed{0.0f};
    float _maxSpeed = 0.0f;
    float _accelleration = 0.0f;
    float _startPositionLerp = 0.0f;
    float _endingPositionOffset = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
