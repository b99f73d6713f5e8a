#pragma once
// Clears the reward animator's skip request whenever its state is entered: the
// state a card rests in once it has opened, so a tap meant for the next card never
// skips it.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvok::GUI::Scopes {

class RewardCardOpenedState : public engine::ComponentOf<RewardCardOpenedState> {
public:
    std::string _state = "Opened";
    static constexpr auto kFields = core::Fields(core::Field("_state", &RewardCardOpenedState::_state));

protected:
    void OnStateEntered(engine::StateAnimator& animator, std::string_view state) override;
};

} // namespace Tarvok::GUI::Scopes
