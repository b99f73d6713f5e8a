/*
 * Runs a countdown that fires the weapon found on its own entity. Configure only stores base
 * values; CustomStartAction scales them through the plane's observables, so the plane and the
 * configuration should be in place before it runs. Without a plane the base values apply unscaled.
 */
#include "domain/simulation/player/EquipmentWeapon.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "domain/simulation/shots/ShotController.h"

namespace Tarvok::Battle::BackEnd {

void EquipmentWeapon::CustomLinkProcess(const Json&) {
    for (const auto& c : Owner()->Components()) {
        if (auto* weapon = dynamic_cast<IWeaponController*>(c.Get())) {
            _weapon = weapon;
            _shotController = dynamic_cast<ShotController*>(c.Get());
            break;
        }
    }
}

void EquipmentWeapon::Configure(const Json& config) {
    // A configuration without "wpn" leaves the weapon at zero.
    Json wpn = config.IsObject() ? config.Get("wpn") : Json();
    _baseInterval = Core::ReadFloat(wpn, "atime", 0.0f);
    _baseDamage = Core::ReadFloat(wpn, "damage", 0.0f);
}

void EquipmentWeapon::CustomStartAction() {
    if (Plane) {
        Plane->DamageMultipler().BindObserver(
            {this, [this](Nimbra::Common::ObservableValueChanged<float>& e) {
                 SetDamage(e.Value() * _baseDamage);
             }});
        Plane->AttackTimeValue().BindObserver(
            {this, [this](Nimbra::Common::ObservableValueChanged<float>& e) {
                 SetInterval(e.Value() * _baseInterval);
             }});
    } else {
        SetDamage(_baseDamage);
        SetInterval(_baseInterval);
    }
    // Set last, because SetInterval cuts any wait longer than the interval and would remove the
    // extra delay.
    _time = _interval + kFirstVolleyDelaySeconds;
}

void EquipmentWeapon::SetDamage(float damage) {
    _damage = damage;
    // Adding 0.5 before the cast rounds to the nearest whole number: 10.5 becomes 11.
    if (_weapon) _weapon->SetDamage(static_cast<int32_t>(damage + 0.5f));
}

void EquipmentWeapon::SetInterval(float interval) {
    _interval = interval;
    if (_time > _interval) _time = _interval;
}

void EquipmentWeapon::Update() {
    _time -= BackLevel().CurrentInterval.DeltaTime;
    if (_time <= 0.0f) {
        // Adding the interval instead of resetting to it carries the overshoot over: -0.02 with an
        // interval of 0.5 leaves 0.48, so the average rate holds.
        _time += _interval;
        if (_weapon) _weapon->Valley();
    }
}

} // namespace Tarvok::Battle::BackEnd
