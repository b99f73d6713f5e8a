/*
 * Compares each state entered with _state by exact text and, on a match, deactivates the object
 * that owns the animator.
 */
#include "presentation/battleview/scripts/BehaviuorDestroyOwner.h"

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void BehaviuorDestroyOwner::OnStateEntered(engine::StateAnimator& animator, std::string_view state) {
    if (state == _state) animator.Owner().SetActive(false);
}

} // namespace Tarvok::Battle::FrontEnd
