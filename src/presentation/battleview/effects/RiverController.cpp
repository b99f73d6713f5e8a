/*
 * Advances a running effect time and writes it to every material in a list, for the river and for
 * the round waves alike.
 */
#include "presentation/battleview/effects/RiverController.h"

namespace Tarvok::Battle::FrontEnd {

void MaterialEffectClock::Advance(std::vector<core::Ref<engine::Material>>& materials, float speed,
                                  float dT) {
    if (!_inited) {
        // The property id is looked up once and kept for later frames.
        _EffectTimeIndex = engine::PropertyId("_EffectTime");
        _inited = true;
    }
    // Time accumulates, so a change of speed alters the pace without a jump.
    _time += speed * dT;
    for (const core::Ref<engine::Material>& m : materials)
        if (m) m->SetFloat(_EffectTimeIndex, _time);
}

void RiverController::Simulate(float dT) { _clock.Advance(_materials, _Speed, dT); }

void RiverWaterEffect::Simulate(float dT) { _clock.Advance(_wavesMaterial, _roundWavesSpeed, dT); }

} // namespace Tarvok::Battle::FrontEnd
