#pragma once
// Two small motions of a shot model: a constant spin, and a pulsing scale whose
// swing is the magnitude squared (the default 0.1 swings by one hundredth).
#include "core/Math.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class ShotRotatorConstant : public engine::ComponentOf<ShotRotatorConstant> {
public:
    // Degrees per second about each local axis.
    core::Vec3 _angularVelocity{0.0f};
    static constexpr auto kFields =
        core::Fields(core::Field("_angularVelocity", &ShotRotatorConstant::_angularVelocity));

    void Play(float deltaSeconds);

protected:
    void Start() override;
    void Update() override { Play(Time().deltaSeconds); }

private:
    core::Vec3 _Rotation{0.0f};
};

class ShotScalerWave : public engine::ComponentOf<ShotScalerWave> {
public:
    float _period = 0.3f;
    float _magnetude = 0.1f;
    static constexpr auto kFields = core::Fields(core::Field("_period", &ShotScalerWave::_period),
                                                 core::Field("_magnetude", &ShotScalerWave::_magnetude));

    void Play(float deltaSeconds);

protected:
    void Start() override;
    void Update() override { Play(Time().deltaSeconds); }

private:
    float _invertDuration = 0.0f;
    core::Vec3 _startScale{1.0f};
    float _progress = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
