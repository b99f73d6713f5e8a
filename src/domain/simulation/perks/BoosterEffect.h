#pragma once
// A plane component that tells the view when a damage booster is picked up.
#include "domain/simulation/player/PlaneAffectedComponent.h"

namespace Tarvok::Battle::BackEnd {

class BoosterEffect : public PlaneAffectedComponent {
public:
    static constexpr ComponentType kType = ComponentType::BoosterEffect_Power;
    ComponentType GetComponentType() const override { return kType; }
    explicit BoosterEffect(const Json& root)
        : PlaneAffectedComponent(root)
        , _bindedBooster(Core::ReadInt(root, "booster", 0)) {}
    const char* ClassName() const override { return "BoosterEffect"; }

protected:
    void CustomStartAction() override;

private:
    int32_t _bindedBooster;
};

} // namespace Tarvok::Battle::BackEnd
