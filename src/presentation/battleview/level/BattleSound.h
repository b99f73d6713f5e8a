#pragma once
// Sounds of battle objects: interface sounds at a slightly varied volume and pitch,
// so that a stream of shots or coins does not drone. The random source is seedable.
#include "core/Math.h"
#include "core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Tarvok::Battle::FrontEnd {

class BattleSound {
public:
    static constexpr float kVolumeLow = 0.9f;
    static constexpr float kPitchLow = 0.95f;
    static constexpr float kPitchHigh = 1.05f;

    // Volume random[0.9, 1] x factor, pitch in [pitchLow, pitchHigh].
    static void Play(const core::Ref<engine::AudioClip>& clip, float volumeFactor, float pitchLow = kPitchLow,
                     float pitchHigh = kPitchHigh);
    static float Random(float low, float high);
    static void Seed(uint32_t seed);
    // A linear curve through (time, value) keys; flat outside them; 0 without keys.
    static float Evaluate(const std::vector<core::Vec2>& keys, float time);
};

} // namespace Tarvok::Battle::FrontEnd
