#pragma once
// Moves its object forward from where it started by a distance that a curve
// gives for the time since the start.
#include "presentation/battleview/scripts/Linter.h"

#include "core/math/AnimationCurve.h"

namespace Tarvok::Battle::FrontEnd {

class SimpleMoveForward : public engine::ComponentOf<SimpleMoveForward, Linter> {
public:
    core::AnimationCurve ForwardCurve;

    SimpleMoveForward() = default;
    SimpleMoveForward(const SimpleMoveForward& other)
        : ComponentOf(other)
        , ForwardCurve(other.ForwardCurve) {}

protected:
    void StartAction() override {}
    void UpdateAction() override;
};

} // namespace Tarvok::Battle::FrontEnd
