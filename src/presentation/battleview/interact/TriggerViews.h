#pragma once
// Zones of the battlefield that hit the player or enemies, or switch the jet's
// equipment. They carry the designer's values; only the equipment switch shows
// something: the tutorial's warning.
#include "presentation/battleview/entities/ComponentView.h"

#include "core/json/Json.h"
#include "domain/simulation/core/DifficaltyScaledValue.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

class TriggerView : public ComponentView {
public:
    std::vector<core::Weak<ComponentView>> _onOverOperation;
    std::vector<core::Weak<ComponentView>> _onOutOperation;

protected:
    TriggerView() = default;
    TriggerView(const TriggerView& other)
        : ComponentView(other)
        , _onOverOperation(other._onOverOperation)
        , _onOutOperation(other._onOutOperation) {}
};

// The hit values of a trigger zone, shared by the player and enemy zones.
class HitTriggerView : public TriggerView {
public:
    float _cooldown = 0.0f;
    Core::DifficaltyScaledValue _damage;

protected:
    HitTriggerView() = default;
    HitTriggerView(const HitTriggerView& other)
        : TriggerView(other)
        , _cooldown(other._cooldown)
        , _damage(other._damage) {}
};

class PlayetHitTriggerView : public ViewOf<PlayetHitTriggerView, HitTriggerView> {
public:
    static constexpr int kComponentType = 61;
    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_cooldown", &PlayetHitTriggerView::_cooldown));
};

class EnemyHitTriggerView : public ViewOf<EnemyHitTriggerView, HitTriggerView> {
public:
    static constexpr int kComponentType = 62;
    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_cooldown", &EnemyHitTriggerView::_cooldown));
};

class FlameConeEffectView : public ViewOf<FlameConeEffectView, HitTriggerView> {
public:
    static constexpr int kComponentType = 303;
    float _maxHdeviation = 5.0f;
    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_cooldown", &FlameConeEffectView::_cooldown),
                     core::Field("_maxHdeviation", &FlameConeEffectView::_maxHdeviation));
};

class PlayerChangeEquipmentTriggerView : public ViewOf<PlayerChangeEquipmentTriggerView, TriggerView> {
public:
    static constexpr int kComponentType = 63;
    static constexpr const char* kWarningKey = "level.warning.tutorial.switch";

    // The equipment the zone fits, as the level data writes it.
    std::vector<core::Json> _equipments;

    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_equipments", &PlayerChangeEquipmentTriggerView::_equipments));

    PlayerChangeEquipmentTriggerView() = default;
    PlayerChangeEquipmentTriggerView(const PlayerChangeEquipmentTriggerView& other)
        : ViewOf(other)
        , _equipments(other._equipments) {}

    void SimpleAction() override;
};

} // namespace Tarvok::Battle::FrontEnd
