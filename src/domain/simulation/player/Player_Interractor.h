#pragma once
// The plane's component that touches interactables such as agents to be rescued.
#include "domain/simulation/player/PlaneAffectedComponent.h"

#include <functional>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class Interractable;
class InterractRequest;
enum class InterractableType : int32_t;

class Player_Interractor : public PlaneAffectedComponent {
public:
    TARVOK_COMPONENT_TYPE(Player_Interractor)
    static constexpr float kInterractRadius = 22.0f;
    static constexpr float kInterractSpeed = 0.25f;
    using PlaneAffectedComponent::PlaneAffectedComponent;
    const char* ClassName() const override { return "Player_Interractor"; }

    float GetInterractRadius(InterractableType) const { return kInterractRadius; }
    // The rescue speed after every handler of the request has had its say.
    float GetInterractSpeed(InterractableType type);
    void CheckOver(Interractable& interractable);
    void CheckOut(Interractable& interractable);
    std::vector<Interractable*>& Linked() { return _interractables; }

    std::vector<std::function<void(InterractRequest&)>> OnSpeedRequest;

protected:
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;

private:
    std::vector<Interractable*> _interractables;
};

} // namespace Tarvok::Battle::BackEnd
