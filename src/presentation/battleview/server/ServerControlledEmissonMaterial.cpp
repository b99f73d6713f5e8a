/*
 * Moves a material's emission through a cycle of steps, one for each PlayEffect. CustomStartActon
 * finds the renderer and takes its material, PlayEffect picks the next step and sets up the timer,
 * and CustomUpdateActon writes colour and multiplier until the time is up. _active links the last
 * two, and StopEffect clears it after restoring the resting look.
 */
#include "presentation/battleview/server/ServerControlledEmissonMaterial.h"

#include "core/fields/FieldOps.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tarvok::Battle::FrontEnd {
namespace {

// Clamping t holds the end value when a frame carries the timer past its limit.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
core::Vec4 Lerp(const core::Vec4& a, const core::Vec4& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

ServerControlledEmissonMaterial::ServerControlledEmissonMaterial(const ServerControlledEmissonMaterial& other)
    : ViewOf(other) {
    core::CopyFields(*this, other);
}

void ServerControlledEmissonMaterial::CustomStartActon() {
    // An assigned renderer wins over the mesh renderer on the owner.
    _renderer =
        _affectedRenderer.Get() ? _affectedRenderer.Get() : Owner().GetComponent<engine::MeshRenderer>();
    // A negative step count works like its positive value; zero leaves the effect unused.
    _steps = std::abs(_steps);
    if (!_renderer || _steps == 0) return;
    _currentStep = 0;
    _timer = 0.0f;
    if (_emissionPropertyName.empty() || _emissionMultPropertyName.empty()) return;
    _flareTimer = std::abs(_flareTimer);
    _material = _renderer->OwnMaterial();
    // Needs the material just taken, and puts it into the resting look before any event.
    StopEffect();
}

void ServerControlledEmissonMaterial::Write(const core::Vec4& color, float multiplier) {
    if (!_material) return;
    _material->SetColor(_emissionPropertyName, color);
    _material->SetFloat(_emissionMultPropertyName, multiplier);
}

void ServerControlledEmissonMaterial::PlayEffect() {
    if (!_renderer || _steps == 0 || !_material || _emissionPropertyName.empty() || _emissionLimit.size() < 2)
        return;
    _material->EnableKeyword("EMISSION_CONST_ON");
    // The count runs from 0 to _steps inclusive and then wraps: with 3 steps, successive events
    // give 1, 2, 3, 0.
    _currentStep = _currentStep == _steps ? 0 : _currentStep + 1;
    if (_flickering) {
        _timer = 0.0f;
        // Higher steps flicker faster: a flare time of 1.2 gives ramps of 1.2, 0.6 and 0.4 seconds
        // for steps 1 to 3. Step 0 gets no ramp and writes the low values once.
        _cLimit = _currentStep > 0 ? _flareTimer / static_cast<float>(_currentStep) : 0.0f;
        _material->EnableKeyword("EMISSION_MULTIPLY_ON");
    } else {
        // With 4 steps, step 1 lies a quarter of the way from the first limit colour to the
        // second.
        _newClr = Lerp(_emissionLimit[0], _emissionLimit[1],
                       static_cast<float>(_currentStep) / static_cast<float>(_steps));
        _crColor = _material->GetColor(_emissionPropertyName);
        // Step 0 starts with a full timer that counts down, so the multiplier falls from edge1
        // towards edge0; on other steps it rises.
        _timer = _currentStep == 0 ? _flareTimer : 0.0f;
        _cLimit = _flareTimer;
        if (_flareTimer > 0.0f) _material->EnableKeyword("EMISSION_MULTIPLY_ON");
    }
    _active = true;
}

void ServerControlledEmissonMaterial::CustomUpdateActon() {
    if (_emissionPropertyName.empty() || !_active || !_material || _edgeEmissionValues.size() < 2) return;
    const float dt = Time().deltaSeconds;
    const float edge0 = _edgeEmissionValues[0];
    const float edge1 = _edgeEmissionValues[1];
    if (_flickering) {
        if (_cLimit > 0.0f && _timer <= _cLimit) {
            const float t = _timer / _cLimit;
            Write(Lerp(_emissionLimit[0], _emissionLimit[1], t), Lerp(edge0, edge1, t));
            _timer += dt;
        } else {
            _timer = 0.0f;
            Write(_emissionLimit[0], edge0);
        }
    } else {
        // A zero flare time jumps straight to the step's colour rather than dividing by zero.
        const float t = _flareTimer > 0.0f ? _timer / _flareTimer : (_currentStep == 0 ? 0.0f : 1.0f);
        Write(Lerp(_crColor, _newClr, t), Lerp(edge0, edge1, t));
        _timer += _currentStep > 0 ? dt : -dt;
    }
    // Tested after the write, so even a zero _cLimit gets one write before the effect ends.
    if ((_currentStep == 0 && _timer <= 0.0f) || _timer >= _cLimit) _active = false;
}

// _currentStep is kept, so the next PlayEffect goes on from the step reached.
void ServerControlledEmissonMaterial::StopEffect() {
    if (_material && _emissionLimit.size() >= 2 && _edgeEmissionValues.size() >= 2) {
        Write(_emissionLimit[0], _edgeEmissionValues[0]);
        _material->DisableKeyword("EMISSION_CONST_ON");
        _material->DisableKeyword("EMISSION_MULTIPLY_ON");
    }
    _active = false;
}

} // namespace Tarvok::Battle::FrontEnd
