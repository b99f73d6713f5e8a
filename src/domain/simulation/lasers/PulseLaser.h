#pragma once
// A straight beam that a volley switches on for a while. While it burns every further
// volley arms one more hit, and hits on the same enemy in a row grow stronger.
#include "domain/simulation/lasers/ZoneAffectedWeapon.h"

namespace Tarvok::Battle::BackEnd {

class PulseLaser : public ZoneAffectedWeapon {
public:
    TARVOK_COMPONENT_TYPE(ShotEmitter_PulseLaser)
    explicit PulseLaser(const Json& root);
    const char* ClassName() const override { return "PulseLaser"; }

    void Update() override;
    void Valley() override;
    uint8_t HitCounter() const { return _hitCounter; }

protected:
    void UpdatePosition(float) override {}
    Core::EventPayload SyncDataHandler() override;
    void CheckHitHandler(core::Vec3 spoint, core::Vec2 ownerPos) override;

private:
    float _rayTTL = 0.0f;
    Core::PulseLaserData _syncData;
    float _damMult = 0.0f;
    float _ttl_timer = 0.0f;
    core::Vec2 project{0.0f};
    uint8_t _hitCounter = 0;
};

} // namespace Tarvok::Battle::BackEnd
