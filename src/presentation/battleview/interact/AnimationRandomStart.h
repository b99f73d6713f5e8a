#pragma once
// Starts its object's clip after a random delay, so rows of the same prop do not
// move in step.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class AnimationRandomStart : public engine::ComponentOf<AnimationRandomStart> {
public:
    float _secondsRange = 1.0f;

    static constexpr auto kFields =
        core::Fields(core::Field("_secondsRange", &AnimationRandomStart::_secondsRange));

protected:
    void Start() override;
    void Update() override;

private:
    core::Weak<engine::ClipPlayer> _anim;
};

} // namespace Tarvok::Battle::FrontEnd
