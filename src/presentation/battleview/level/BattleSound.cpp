/*
 * Plays clips at random volume and pitch, and evaluates linear curves. Play, Random and Seed share
 * one generator, so each draw shifts what later calls receive.
 */
#include "presentation/battleview/level/BattleSound.h"

#include "core/Statics.h"
#include "core/math/Random.h"
#include "framework/audio/SoundManager.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
core::Random gRandom;
core::ResetHook gReset([] { gRandom.Seed(core::Random::kDefaultSeed); });
} // namespace

void BattleSound::Play(const core::Ref<engine::AudioClip>& clip, float volumeFactor, float pitchLow,
                       float pitchHigh) {
    if (!clip) return;
    const float volume = gRandom.Range(kVolumeLow, 1.0f) * volumeFactor;
    const float pitch = gRandom.Range(pitchLow, pitchHigh);
    Nimbra::Common::SoundManager::PlayIntarface(clip, volume, false, 0.0f, pitch);
}

float BattleSound::Random(float low, float high) { return gRandom.Range(low, high); }

void BattleSound::Seed(uint32_t seed) { gRandom.Seed(seed); }

float BattleSound::Evaluate(const std::vector<core::Vec2>& keys, float time) {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().x) return keys.front().y;
    // Keys are expected in rising time order, since the first key at or after the time ends the
    // segment. With keys (0, 0) and (2, 10), time 0.5 gives k = 0.25 and the result 2.5.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].x) continue;
        const float span = keys[i].x - keys[i - 1].x;
        const float k = span > 0.0f ? (time - keys[i - 1].x) / span : 1.0f;
        return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * k;
    }
    return keys.back().y;
}

} // namespace Tarvok::Battle::FrontEnd
