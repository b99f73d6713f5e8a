#pragma once
// The ranges every sound setting is held to. Callers pass volumes above 1 and the
// device would amplify them, so volumes clamp to [0, 1] where they are set. Priority
// decides which sounds keep a voice when more play than there are voices: a lower
// number is more important, as music (180) outranks interface sounds (255).
#include <algorithm>
#include <cmath>

namespace engine {

constexpr int kMostImportantPriority = 0;
constexpr int kLeastImportantPriority = 256;
constexpr int kDefaultPriority = 128;
// Beyond these the resampler has nothing sensible to give; a pitch of 0 or below
// would stop time, which is what Pause is for.
constexpr float kMinPitch = 1.0f / 16.0f;
constexpr float kMaxPitch = 8.0f;

inline float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
inline float ClampPitch(float pitch) {
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
}
inline int ClampPriority(int priority) {
    return std::clamp(priority, kMostImportantPriority, kLeastImportantPriority);
}

} // namespace engine
