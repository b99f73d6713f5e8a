#pragma once
// The player's side: allied objects that enemy shots and rams hit, and the player's
// plane, which asks for its destruction instead of dying: a perk may cancel it, and
// otherwise the level offers the second chance.
#include "domain/simulation/damage/Destroyable.h"
#include "framework/events/FEvent.h"

#include <functional>

namespace Tarvok::Battle::BackEnd {

class DestroyableAllied : public Destroyable {
public:
    TARVOK_COMPONENT_TYPE(DestroyableAllied)
    using Destroyable::Destroyable;
    const char* ClassName() const override { return "DestroyableAllied"; }
    void SetPlayerHP(int32_t hp) { SetMaxHP(hp); }

protected:
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;
};

class DestroyablePlayerPlane;

class OnPlayerDestroyRequest : public Nimbra::Events::FEvent {
public:
    explicit OnPlayerDestroyRequest(DestroyablePlayerPlane& plane)
        : FEvent("OnPlayerDestroyRequest")
        , Plane(&plane) {}
    DestroyablePlayerPlane* Plane;
};

class DestroyablePlayerPlane : public DestroyableAllied {
public:
    static constexpr ComponentType kType = ComponentType::DestroyablePlayerPlane;
    ComponentType GetComponentType() const override { return kType; }
    using DestroyableAllied::DestroyableAllied;
    const char* ClassName() const override { return "DestroyablePlayerPlane"; }

    // Counts a hit on the player and destroys the plane.
    void ForcedDestroyPlane();

    core::Signal<DestroyablePlayerPlane&> OfferAdvertising;
    // Handlers may cancel the destruction through the request's cancel flag.
    std::vector<std::function<void(OnPlayerDestroyRequest&)>> OnDestroyRequest;
    float LastHitScrollPosition = 0.0f;
    int32_t KilledByUniqID = 0;

protected:
    void OnHited(int32_t byUniqID) override;
    void ZeroHealthProccessing() override;
};

} // namespace Tarvok::Battle::BackEnd
