#pragma once
// A 2-D basis of a forward vector and its side (the forward turned by +90 degrees),
// for splitting a vector into how much runs along the forward and how much across.
// The forward vector is used as given, without normalising.
#include "core/Math.h"

namespace Tarvok::Battle::Core {

struct LinearCombination2D {
    float ForwardComponent = 0.0f;
    float SideComponent = 0.0f;

    LinearCombination2D() = default;
    LinearCombination2D(float forwardComponent, float sideComponent)
        : ForwardComponent(forwardComponent)
        , SideComponent(sideComponent) {}
};

struct Basis2D {
    core::Vec2 Forward{0.0f, 1.0f};
    core::Vec2 Side{-1.0f, 0.0f};

    explicit Basis2D(core::Vec2 forward)
        : Forward(forward)
        , Side(-forward.y, forward.x) {}

    LinearCombination2D GetDecomposition(core::Vec2 direction) const {
        return {glm::dot(direction, Forward), glm::dot(direction, Side)};
    }
    core::Vec2 Apply(const LinearCombination2D& k) const {
        return Forward * k.ForwardComponent + Side * k.SideComponent;
    }
};

} // namespace Tarvok::Battle::Core
