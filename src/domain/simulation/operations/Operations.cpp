#include "domain/simulation/operations/Operations.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/motion/Tweener.h"
#include "domain/simulation/pickups/BackPickupManager.h"

namespace Tarvok::Battle::BackEnd {

void ApplyComponentAction(BackComponent& component, int32_t action) {
    switch (static_cast<ComponentAction>(action)) {
    case ComponentAction::Activate:
        component.Activate();
        break;
    case ComponentAction::Deactivate:
        component.Deactivate();
        break;
    case ComponentAction::ForceAction:
        component.Action();
        break;
    case ComponentAction::PauseAction:
        component.Pause();
        break;
    case ComponentAction::UnPauseAction:
        component.UnPause();
        break;
    }
}

std::vector<ComponentActivationBinding> ReadActivationBindings(const core::Json& list, EntityBack& owner) {
    std::vector<ComponentActivationBinding> bindings;
    for (size_t i = 0; i < list.Size(); ++i) {
        const core::Json& element = list.At(i);
        bindings.push_back(
            {owner.GetComponentByPUID(Core::ReadInt(element, "cmp", 0)), Core::ReadInt(element, "act", 0)});
    }
    return bindings;
}

void ApplyBindings(const std::vector<ComponentActivationBinding>& bindings) {
    for (const auto& binding : bindings)
        if (binding.Component) ApplyComponentAction(*binding.Component, binding.Action);
}

void Operation_ComponentActivator::CustomLinkProcess(const Json& root) {
    _bindings = ReadActivationBindings(Core::RequiredArray(root, "bind"), OwnerEntity());
}

void Operation_DeactivateOwnerEntity::Execute() { OwnerEntity().Deactivate(); }

Operation_CompliteLevel::Operation_CompliteLevel(const Json& root)
    : Operation(root)
    , _delay(Core::ReadFloat(root, "delay", 0.0f)) {}

void Operation_CompliteLevel::Execute() {
    LevelBackend& level = BackLevel();
    if (_delay > 0.0f) {
        level.Timeline().AddEvent([&level] { level.Complite(); }, level.CurrentTime + _delay);
    } else {
        level.Complite();
    }
}

void StopMotionOn(BackendObject* target) {
    if (!target) return;
    for (const auto& c : target->Components())
        if (auto* tweener = dynamic_cast<Tweener*>(c.Get())) tweener->StopMotion();
}

void Operation_StopMotion::Execute() {
    StopMotionOn(_targetPuid >= 0 ? OwnerEntity().GetObjectByPUID(_targetPuid) : nullptr);
}

void Operation_SpawnBossReward::Execute() {
    BackLevel().PickupsManager().SpawnBossReward(Owner()->WorldPosition());
}

} // namespace Tarvok::Battle::BackEnd
