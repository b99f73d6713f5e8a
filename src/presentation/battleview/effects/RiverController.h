#pragma once
// A flowing river: advances the effect time of its materials.
#include "presentation/battleview/effects/EditorPlayebleEffect.h"

#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/render/Material.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

// The effect time that water shaders read, advanced at a speed and written into each
// of a list of materials every frame.
class MaterialEffectClock {
public:
    void Restart() { _time = 0.0f; }
    void Advance(std::vector<core::Ref<engine::Material>>& materials, float speed, float dT);
    float Time() const { return _time; }

private:
    bool _inited = false;
    int _EffectTimeIndex = 0;
    float _time = 0.0f;
};

class RiverController : public engine::ComponentOf<RiverController, _EditorPlayebleEffect> {
public:
    std::vector<core::Ref<engine::Material>> _materials;
    float _Speed = 1.0f;

    static constexpr auto kFields = core::Fields(core::Field("_materials", &RiverController::_materials),
                                                 core::Field("_Speed", &RiverController::_Speed));

    RiverController() = default;
    RiverController(const RiverController& other)
        : ComponentOf(other)
        , _materials(other._materials)
        , _Speed(other._Speed) {}

    void Restart() override { _clock.Restart(); }
    // The clock finds its shader property on first use.
    void ApplayConfig() override {}
    void Simulate(float dT) override;
    float EffectTime() const { return _clock.Time(); }

private:
    MaterialEffectClock _clock;
};

// Round waves on water: the same clock, for the wave materials.
class RiverWaterEffect : public engine::ComponentOf<RiverWaterEffect, _EditorPlayebleEffect> {
public:
    std::vector<core::Ref<engine::Material>> _wavesMaterial;
    float _roundWavesSpeed = 1.0f;

    static constexpr auto kFields =
        core::Fields(core::Field("_wavesMaterial", &RiverWaterEffect::_wavesMaterial),
                     core::Field("_roundWavesSpeed", &RiverWaterEffect::_roundWavesSpeed));

    RiverWaterEffect() = default;
    RiverWaterEffect(const RiverWaterEffect& other)
        : ComponentOf(other)
        , _wavesMaterial(other._wavesMaterial)
        , _roundWavesSpeed(other._roundWavesSpeed) {}

    void Restart() override { _clock.Restart(); }
    // The clock finds its shader property on first use.
    void ApplayConfig() override {}
    void Simulate(float dT) override;
    float EffectTime() const { return _clock.Time(); }

private:
    MaterialEffectClock _clock;
};

} // namespace Tarvok::Battle::FrontEnd
