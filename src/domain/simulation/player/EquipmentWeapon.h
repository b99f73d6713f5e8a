#pragma once
// The player's weapon equipment: fires its weapon at the configured interval scaled
// by the plane's attack-time value, with the configured damage scaled by the plane's
// damage multiplier. The first volley comes 1.4 s later than a regular interval.
#include "domain/simulation/player/PlaneAffectedComponent.h"

namespace Tarvok::Battle::BackEnd {

class IWeaponController;
class ShotController;

class EquipmentWeapon : public PlayerEquipment {
public:
    TARVOK_COMPONENT_TYPE(Player_Weapon)
    static constexpr float kFirstVolleyDelaySeconds = 1.4f;
    using PlayerEquipment::PlayerEquipment;
    const char* ClassName() const override { return "EquipmentWeapon"; }

    void Configure(const Json& config) override;
    void SetDamage(float damage);
    void SetInterval(float interval);
    void Update() override;
    float Interval() const { return _interval; }
    float TimeToVolley() const { return _time; }

protected:
    void CustomLinkProcess(const Json& root) override;
    void CustomStartAction() override;

private:
    IWeaponController* _weapon = nullptr;
    ShotController* _shotController = nullptr;
    float _baseInterval = 0.0f;
    float _baseDamage = 0.0f;
    float _damage = 0.0f;
    float _interval = 0.0f;
    float _time = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
