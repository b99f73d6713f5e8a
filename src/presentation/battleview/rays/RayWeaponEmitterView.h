#pragma once
// Base of the jet's beam weapons: the simulation computes the beams and sends them
// with event 10; the views draw them with line objects made from their templates.
#include "presentation/battleview/data/EquipmentViews.h"
#include "presentation/battleview/rays/RayEffectLevel.h"

namespace Tarvok::Battle::FrontEnd {

class RayWeaponEmitterView : public EquipmentWeaponView {
public:
    static constexpr int kBeamEvent = Core::ComponentEvents::kBeam;

    virtual engine::Template* RayObj() const = 0;
    virtual engine::Template* GlowRayObj() const = 0;
    virtual engine::Template* HitEffectObj() const = 0;
    virtual void ChangeRaysByBoosterEffect(const RayEffectLevel& level) = 0;
};

} // namespace Tarvok::Battle::FrontEnd
