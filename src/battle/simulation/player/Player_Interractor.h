#pragma once
// The plane's component that touches interactables such as agents to be saved.
#include "battle/simulation/player/PlaneAffectedComponent.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class Player_Interractor : public PlaneAffectedComponent {
public:
    TARVOK_COMPONENT_TYPE(Player_Interractor)
    static constexpr float kInterractRadius = 22.0f;
    static constexpr float kInterractSpeed = 0.25f;
    using PlaneAffectedComponent::PlaneAffectedComponent;
    const char* ClassName() const override { return "Player_Interractor"; }

    float GetInterractRadius(int32_t) const { return kInterractRadius; }

protected:
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;
};

} // namespace Tarvok::Battle::BackEnd
