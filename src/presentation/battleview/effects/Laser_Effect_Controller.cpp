/*
 * Looks up the animator once at start and replays the kStateName state each time the object goes
 * out of view, if an animator was found.
 */
#include "presentation/battleview/effects/Laser_Effect_Controller.h"

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void Laser_Effect_Controller::Start() { _animator = Owner().GetComponent<engine::StateAnimator>(); }

void Laser_Effect_Controller::OnBecameInvisible() {
    if (engine::StateAnimator* animator = _animator.Get()) animator->Play(kStateName, true);
}

} // namespace Tarvok::Battle::FrontEnd
