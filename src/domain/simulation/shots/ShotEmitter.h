/*
 * Holds the values a shot is spawned with and the calls that fire it. A concrete emitter
 * implements Shot, and its settings may be changed between shots by setters or modifications.
 * SetLastShot keeps the firing chain that linked shots walk when one of them is removed.
 */
#pragma once
// Emitters turn "fire" into shots: the muzzle offset, the bullet JSON that shots are
// built from, and the damage, penetration, side and speed that every shot takes.
#include "core/math/Rotation.h"
#include "domain/simulation/core/DifficaltyScaledValue.h"
#include "domain/simulation/entities/BackComponent.h"
#include "domain/simulation/entities/EntityKinds.h"

namespace Tarvok::Battle::BackEnd {

class Shot;

class ShotEmitter : public BackComponent {
public:
    explicit ShotEmitter(const Json& root);

    virtual void Shot() = 0;
    // Does nothing by default, so an emitter without an override ignores requests to fire in a
    // given direction.
    virtual void Shot(core::Vec3) {}
    // The word class is needed because the method Shot hides the type of the same name inside this
    // class.
    void SetLastShot(const core::Ref<class Shot>& shot);
    void SetDamage(int32_t damage) { Damage = damage; }
    void SetSpeedMultipler(float value) { SpeedMultipler = value; }
    void SetOffset(core::Vec3 offset) { Offset = offset; }
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;

    Json ControllerData;
    // Derived from _damageSrc when the owner changes; SetDamage can replace it afterwards.
    int32_t Damage = 0;
    core::Vec3 Offset{0.0f};
    float SpeedMultipler = 0.0f;
    ShotType _shotType = ShotType::EnemyShot;
    int32_t PenetrationAbility = 0;

protected:
    void OwnerChanged() override;
    core::Vec3 Muzzle(core::Vec3 local);

    Core::DifficaltyScaledValue _damageSrc;
    // Weak, so the emitter does not keep its last shot alive.
    core::Weak<class Shot> _lastShot;
};

class SingleDirectionShotEmitter : public ShotEmitter {
public:
    TARVOK_COMPONENT_TYPE(ShotEmitter_SingleDirection)
    explicit SingleDirectionShotEmitter(const Json& root);
    const char* ClassName() const override { return "SingleDirectionShotEmitter"; }

    void Shot() override;
    // Both overloads are declared here, since overriding just one would hide the other from
    // callers that use this type.
    void Shot(core::Vec3 dir) override;
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;
    float Turn() const { return _turn; }

private:
    void SetTurn(float turn);
    float _turn = 0.0f;
    // Cached from _turn by SetTurn; starts as the identity rotation.
    core::Quat _turnRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Tarvok::Battle::BackEnd
