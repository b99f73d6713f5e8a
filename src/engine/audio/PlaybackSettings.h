#pragma once
// How a sound plays: its clip, volume, pitch, loop flag, priority and spatial blend.
// A player keeps them clamped to the ranges in AudioLimits; a scene sound keeps them
// as its template gave them and hands them to its player.
#include "core/Ref.h"
#include "engine/audio/AudioLimits.h"

namespace engine {

class AudioClip;

struct PlaybackSettings {
    core::Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // Lower is more important.
    int priority = kDefaultPriority;
    // 0 is plain 2-D sound.
    float spatialBlend = 0.0f;
};

} // namespace engine
