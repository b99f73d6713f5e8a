#pragma once
// Switches its object off when the object's state animator enters the named state
// (an end state such as "hidden"), which returns a pooled effect to its pool.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvok::Battle::FrontEnd {

class BehaviuorDestroyOwner : public engine::ComponentOf<BehaviuorDestroyOwner> {
public:
    std::string _state;

    static constexpr auto kFields = core::Fields(core::Field("_state", &BehaviuorDestroyOwner::_state));

protected:
    void OnStateEntered(engine::StateAnimator& animator, std::string_view state) override;
};

} // namespace Tarvok::Battle::FrontEnd
