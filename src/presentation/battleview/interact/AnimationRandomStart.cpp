/*
 * Draws a random share of the configured range as a countdown in Start, runs it down in Update and
 * then plays the clip.
 */
#include "presentation/battleview/interact/AnimationRandomStart.h"

#include "core/math/Random.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void AnimationRandomStart::Start() {
    _anim = Owner().GetComponent<engine::ClipPlayer>();
    // The configured range is overwritten by the time left: a range of 2 and a draw of 0.25 leave
    // 0.5 seconds.
    _secondsRange = core::SharedRandom().Value01() * _secondsRange;
}

void AnimationRandomStart::Update() {
    engine::ClipPlayer* anim = _anim.Get();
    if (!anim) {
        SetEnabled(false);
        return;
    }
    _secondsRange -= Time().deltaSeconds;
    if (_secondsRange <= 0.0f) anim->Play();
}

} // namespace Tarvok::Battle::FrontEnd
