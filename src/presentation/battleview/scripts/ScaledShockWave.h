#pragma once
// A shock-wave sphere that grows to the blast's radius over its lifetime and then
// switches its object off, back to its pool.
#include "presentation/battleview/scripts/AoeDescripter.h"

#include "core/Math.h"

namespace Tarvok::Battle::FrontEnd {

class ScaledShockWave : public engine::ComponentOf<ScaledShockWave, AoeDescripter> {
public:
    void SetAOERadius(float radius, float lifeTime) override;

    float Radius() const { return _radius; }
    float Elapsed() const { return _time; }

protected:
    void UpdateAction() override;
    void ResetAction() override { _time = 0.0f; }

private:
    float _radius = 0.0f;
    core::Vec3 _targetScale{0.0f};
    float _ttl = 0.0f;
    float _time = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
