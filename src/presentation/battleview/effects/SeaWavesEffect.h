/*
 * Holds the tunable look of a sea surface together with its running time. The public fields are
 * settings that the field list exposes by name and ApplayConfig hands to the materials, except the
 * speed, which Simulate reads on each step. The running time is private state: Restart clears it,
 * Simulate advances it, and it stays out of the field list.
 */
#pragma once
// An animated sea: five wave modes, a light direction and the surface's look,
// handed to its materials once, and the effect time advanced every frame.
#include "presentation/battleview/effects/EditorPlayebleEffect.h"
#include "presentation/battleview/effects/WaveModa.h"

#include "core/Ref.h"
#include "engine/render/Material.h"

#include <array>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

class SeaWavesEffect : public engine::ComponentOf<SeaWavesEffect, _EditorPlayebleEffect> {
public:
    // Empty entries are allowed; both the configuration and the time update skip them.
    std::vector<core::Ref<engine::Material>> _materials;
    float _lightAzimooth = 0.0f;
    float _lightElevation = 0.0f;
    core::Vec4 _specColor{1.0f};
    float _specularPower = 45.0f;
    float _specularPowerFoam = 2.0f;
    // Bottom and top of the surface's range; the shader receives the bottom and the difference, so
    // moving the bottom alone also changes the height sent.
    float _projectBottom = -20.0f;
    float _projectTop = 20.0f;
    float _foamFactor = 1.0f;
    float _waveHeightmodifer = 1.0f;
    float _normalsAmplify = 1.0f;
    // Effect time gained per unit of dT: at 2, a step of 0.5 adds 1. Zero freezes the waves and a
    // negative value runs them backwards.
    float _waweSpeed = 1.0f;
    // A default wave has zero amplitude, so a mode left unset is sent as flat.
    WaveModa _Moda_1, _Moda_2, _Moda_3, _Moda_4, _Moda_5;

    static constexpr auto kFields = core::Fields(
        core::Field("_materials", &SeaWavesEffect::_materials),
        core::Field("_lightAzimooth", &SeaWavesEffect::_lightAzimooth),
        core::Field("_lightElevation", &SeaWavesEffect::_lightElevation),
        core::Field("_specColor", &SeaWavesEffect::_specColor),
        core::Field("_specularPower", &SeaWavesEffect::_specularPower),
        core::Field("_specularPowerFoam", &SeaWavesEffect::_specularPowerFoam),
        core::Field("_projectBottom", &SeaWavesEffect::_projectBottom),
        core::Field("_projectTop", &SeaWavesEffect::_projectTop),
        core::Field("_foamFactor", &SeaWavesEffect::_foamFactor),
        core::Field("_waveHeightmodifer", &SeaWavesEffect::_waveHeightmodifer),
        core::Field("_normalsAmplify", &SeaWavesEffect::_normalsAmplify),
        core::Field("_waweSpeed", &SeaWavesEffect::_waweSpeed),
        core::Field("_Moda_1", &SeaWavesEffect::_Moda_1), core::Field("_Moda_2", &SeaWavesEffect::_Moda_2),
        core::Field("_Moda_3", &SeaWavesEffect::_Moda_3), core::Field("_Moda_4", &SeaWavesEffect::_Moda_4),
        core::Field("_Moda_5", &SeaWavesEffect::_Moda_5));

    SeaWavesEffect() = default;
    SeaWavesEffect(const SeaWavesEffect& other);

    // Only resets the counter; the materials keep their last time until the next Simulate writes
    // the new one.
    void Restart() override { _progress = 0.0f; }
    void ApplayConfig() override;
    void Simulate(float dT) override;

    float Progress() const { return _progress; }
    // The light's direction in the world, w = 0.
    core::Vec4 LightDirection() const;

private:
    float _progress = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
