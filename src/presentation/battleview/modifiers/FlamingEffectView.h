#pragma once
// Flames on a burning part while the simulation's burning debuff lasts: the particle
// systems below the view play from its start, emitting from the surface of the part's
// first mesh when it has one, and stop when the debuff goes.
#include "presentation/battleview/entities/ComponentView.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Tarvok::Battle::FrontEnd {

class FlamingEffectView : public ViewOf<FlamingEffectView> {
public:
    static constexpr int kComponentType = 500;

    void CustomStartActon() override;
    void CustomDestroyAction() override;
    size_t ParticleCount() const { return particles.size(); }

    static constexpr auto kFields = ComponentView::kFields;

private:
    std::vector<core::Weak<engine::ParticleSystem>> particles;
};

} // namespace Tarvok::Battle::FrontEnd
