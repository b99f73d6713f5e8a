/*
 * Lowers the flag that RewardOpenScope::TrySkip raises, once the animator enters the named state;
 * other states leave it alone.
 */
#include "presentation/windows/scopes/RewardCardOpenedState.h"

#include "engine/animation/StateAnimator.h"
#include "presentation/windows/scopes/RewardOpenScope.h"

namespace Tarvok::GUI::Scopes {

void RewardCardOpenedState::OnStateEntered(engine::StateAnimator& animator, std::string_view state) {
    if (state == _state) animator.SetBool(RewardOpenScope::kSkipParameter, false);
}

} // namespace Tarvok::GUI::Scopes
