/*
 * Both effects animate by pushing a growing time value into a shader property on each of their
 * materials. Simulate looks up the property id first if ApplayConfig has not run yet, so stepping
 * before Start also works.
 */
#include "battle/view/effects/RiverController.h"

namespace Tarvok::Battle::FrontEnd {
namespace {

// Empty slots in the list are skipped.
void Advance(std::vector<core::Ref<engine::Material>>& materials, int id, float time) {
    for (const core::Ref<engine::Material>& m : materials)
        if (m) m->SetFloat(id, time);
}

} // namespace

void RiverController::ApplayConfig() {
    _EffectTimeIndex = engine::PropertyId("_EffectTime");
    _inited = true;
}

void RiverController::Simulate(float dT) {
    if (!_inited) ApplayConfig();
    // Adding speed times step, not multiplying the total, means a speed change alters the pace
    // without a jump: speed 2 over 0.5 s adds 1.
    _time += _Speed * dT;
    Advance(_materials, _EffectTimeIndex, _time);
}

void RiverWaterEffect::ApplayConfig() {
    _EffectTimeIndex = engine::PropertyId("_EffectTime");
    _inited = true;
}

void RiverWaterEffect::Simulate(float dT) {
    if (!_inited) ApplayConfig();
    _time += _roundWavesSpeed * dT;
    Advance(_wavesMaterial, _EffectTimeIndex, _time);
}

} // namespace Tarvok::Battle::FrontEnd
