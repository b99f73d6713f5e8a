#pragma once
// A cone of rays that sweep from side to side ahead of the plane and hit at every
// update, hardest where a ray points straight ahead. A faster attack time of the
// plane sweeps them faster.
#include "domain/simulation/lasers/ZoneAffectedWeapon.h"

namespace Tarvok::Battle::BackEnd {

class RayCannon : public ZoneAffectedWeapon {
public:
    TARVOK_COMPONENT_TYPE(ShotEmitter_RayCannon)
    explicit RayCannon(const Json& root);
    const char* ClassName() const override { return "RayCannon"; }

    void Update() override;
    const std::vector<core::Vec2>& RayEnds() const { return _points; }
    const std::vector<float>& RayPhases() const { return _pointsAngles; }
    // (p.x / p.y × margin, margin): the ray through p cut at the height margin.
    static core::Vec2 GetPointOnMargin(core::Vec2 p, float margin) {
        return core::Vec2(p.x / p.y * margin, margin);
    }

protected:
    void CustomStartAction() override;
    void UpdatePosition(float dT) override;
    void UpdateBounds(float dT, core::Vec2 ownerPos) override;
    Core::EventPayload SyncDataHandler() override;
    void CheckHitHandler(core::Vec3 spoint, core::Vec2 ownerPos) override;

private:
    int32_t _rayCount = 0;
    float _rayAngularSpeed = 0.0f;
    float _baseConeRadius = 0.0f;
    float _raySideIntencivity = 0.0f;
    Core::RayCannonData _syncData;
    std::vector<core::Vec2> _points;
    std::vector<float> _pointsAngles;
    core::Vec3 _cannonOffset{0.0f};
    float _rotationSpeedMultiplayer = 1.0f;
    core::Vec2 _ownerPos{0.0f};
};

} // namespace Tarvok::Battle::BackEnd
