#pragma once
// Plays one clip on its object: play (nothing happens while it is playing), stop,
// speed, time and length, looping taken from the clip unless set here.
#include "core/Ref.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class ClipPlayer : public ComponentOf<ClipPlayer> {
public:
    core::Ref<AnimationClip> clip;
    bool playOnShow = false;
    float speed = 1.0f;
    std::optional<bool> looping;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    float TimeSeconds() const { return timeSeconds_; }
    void SetTimeSeconds(float seconds);
    float LengthSeconds() const { return clip ? clip->lengthSeconds : 0.0f; }
    bool Looping() const { return looping.value_or(clip && clip->looping); }
    // Advances by seconds now, firing events and applying the pose.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Animate() override { Advance(Time().deltaSeconds); }

private:
    float timeSeconds_ = 0.0f;
    bool playing_ = false;
    bool fresh_ = false;
};

} // namespace engine
