#pragma once
// Components that need to know the player's plane (equipment, drone abilities,
// booster effects, the interactor), and equipment components, which also receive
// the configuration of their fitted item.
#include "domain/simulation/entities/BackComponent.h"

namespace Tarvok::Battle::BackEnd {

class PlayerPlane;

class PlaneAffectedComponent : public BackComponent {
public:
    using BackComponent::BackComponent;
    void SetPlane(PlayerPlane* plane) { Plane = plane; }
    PlayerPlane* Plane = nullptr;
};

class PlayerEquipment : public PlaneAffectedComponent {
public:
    using PlaneAffectedComponent::PlaneAffectedComponent;
    virtual void Configure(const Json&) {}
};

} // namespace Tarvok::Battle::BackEnd
