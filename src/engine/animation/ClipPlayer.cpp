/*
 * Plays a clip on its owner by moving a time forward, firing the events passed on the way and then
 * applying the pose at the new time. Events come before the pose, so their handlers see the object
 * as the last step left it.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/ClipSampler.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace engine {

void ClipPlayer::OnEnable() {
    if (playOnShow) Play();
}

void ClipPlayer::Play() {
    // Playing again while already playing does not restart the clip.
    if (playing_ || !clip) return;
    playing_ = true;
    fresh_ = true;
    timeSeconds_ = 0.0f;
}

void ClipPlayer::Stop() { playing_ = false; }

void ClipPlayer::SetTimeSeconds(float seconds) {
    timeSeconds_ = seconds;
    if (clip && OwnerOrNull()) ClipSampler::Apply(*clip, timeSeconds_, Owner());
}

void ClipPlayer::Advance(float seconds) {
    if (!playing_ || !clip) return;
    // An event handler may drop the last other reference to this player; this one keeps its
    // members valid until the return.
    core::Ref<ClipPlayer> keep(this);
    // The lower bound keeps the wrapping loop below finite for a clip of zero length.
    const float length = std::max(clip->lengthSeconds, 1e-4f);
    // The first step of a play includes events at time zero.
    float from = fresh_ ? -1.0f : timeSeconds_;
    fresh_ = false;
    float to = timeSeconds_ + seconds * speed;
    if (Looping()) {
        // With length 1, time 0.9 and a step of 1.3, the target 2.2 fires 0.9 to 1, then a whole
        // pass, then up to 0.2, where the time stays.
        while (to > length) {
            ClipSampler::FireEvents(*clip, from, length, Owner());
            from = -1.0f;
            to -= length;
        }
        ClipSampler::FireEvents(*clip, from, to, Owner());
        timeSeconds_ = to;
    } else {
        to = std::min(to, length);
        ClipSampler::FireEvents(*clip, from, to, Owner());
        timeSeconds_ = to;
        if (to >= length) playing_ = false;
    }
    // The events just fired may have destroyed the player or parted it from its owner.
    if (IsAlive() && OwnerOrNull()) ClipSampler::Apply(*clip, timeSeconds_, Owner());
}

} // namespace engine
