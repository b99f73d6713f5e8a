/*
 * Declares a triggered glow that acts on one material of one renderer. The public fields listed in
 * kFields hold the settings, while the private members hold the progress of a run and are not in
 * that list. Runs begin and end through PlayEffect and StopEffect, and disabling the view takes
 * the same path as a stop. The read-only accessors expose the step, the active flag and the
 * material.
 */
#pragma once
// A stepped emission glow: each play moves the material's emission colour one step
// between two limits and lifts its multiplier, and the step after the last one
// lets the glow fall back. A flickering glow ramps from limit to limit instead.
#include "presentation/battleview/server/ServerControlledEffect.h"

#include "core/Math.h"

#include <string>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class ServerControlledEmissonMaterial
    : public ViewOf<ServerControlledEmissonMaterial, ServerControlledEffect> {
public:
    core::Weak<engine::MeshRenderer> _affectedRenderer;
    // Both limits default to the zero vector, so until they are set there is no distance between
    // them for the colour to cover.
    std::vector<core::Vec4> _emissionLimit{core::Vec4(0.0f), core::Vec4(0.0f)};
    int _steps = 5;
    std::string _emissionPropertyName = "_EmissionConstant";
    bool _flickering = false;
    float _flareTimer = 1.0f;
    std::vector<float> _edgeEmissionValues{0.0f, 1.0f};
    std::string _emissionMultPropertyName = "_EmissionMultiplier";

    static constexpr auto kFields = core::Extend(
        ComponentView::kFields,
        core::Field("_affectedRenderer", &ServerControlledEmissonMaterial::_affectedRenderer),
        core::Field("_emissionLimit", &ServerControlledEmissonMaterial::_emissionLimit),
        core::Field("_steps", &ServerControlledEmissonMaterial::_steps),
        core::Field("_emissionPropertyName", &ServerControlledEmissonMaterial::_emissionPropertyName),
        core::Field("_flickering", &ServerControlledEmissonMaterial::_flickering),
        core::Field("_flareTimer", &ServerControlledEmissonMaterial::_flareTimer),
        core::Field("_edgeEmissionValues", &ServerControlledEmissonMaterial::_edgeEmissionValues),
        core::Field("_emissionMultPropertyName",
                    &ServerControlledEmissonMaterial::_emissionMultPropertyName));

    ServerControlledEmissonMaterial() = default;
    ServerControlledEmissonMaterial(const ServerControlledEmissonMaterial& other);

    void CustomStartActon() override;
    void CustomUpdateActon() override;
    // Disabling stops the glow unconditionally; the sound and animation effects do so only when
    // their Interruptible flag is set.
    void CustomDisableAction() override { StopEffect(); }
    void PlayEffect() override;
    void StopEffect() override;

    int CurrentStep() const { return _currentStep; }
    bool Active() const { return _active; }
    // Null until a material has been assigned, so callers must check it. The pointer is plain and
    // gives them no ownership.
    engine::Material* TargetMaterial() const { return _material; }

private:
    void Write(const core::Vec4& color, float multiplier);

    engine::MeshRenderer* _renderer = nullptr;
    engine::Material* _material = nullptr;
    int _currentStep = 0;
    float _timer = 0.0f;
    float _cLimit = 0.0f;
    core::Vec4 _newClr{0.0f};
    core::Vec4 _crColor{0.0f};
    bool _active = false;
};

} // namespace Tarvok::Battle::FrontEnd
