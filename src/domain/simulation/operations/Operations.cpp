/*
 * Carries out scripted actions on an entity's components, on the entity itself or on the level.
 * Component bindings are resolved from PUIDs while linking and applied later in list order, so
 * running them needs no lookup. Level completion can be put off through the level's timeline.
 */
#include "domain/simulation/operations/Operations.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/motion/Tweener.h"
#include "domain/simulation/pickups/BackPickupManager.h"

#include <charconv>

namespace Tarvok::Battle::BackEnd {

// Codes outside the enum, such as 5, match no case and are ignored.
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
    // Bindings whose PUID matched nothing stay in the list as null and are skipped here.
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

bool Operation_CompliteLevel::ApplyModiffication(const std::string& path, const std::string& value,
                                                 Core::Link link) {
    if (path != "_delay") return Operation::ApplyModiffication(path, value, link);
    float delay = 0.0f;
    const auto r = std::from_chars(value.data(), value.data() + value.size(), delay);
    // The whole text has to be a number: "2.5" passes, while "2.5s", " 2.5" and an empty text
    // throw. The old delay is kept on failure because _delay is assigned only afterwards.
    if (r.ec != std::errc() || r.ptr != value.data() + value.size())
        throw Core::LoadError("'" + value + "' is not a number for " + path);
    _delay = delay;
    return true;
}

void Operation_CompliteLevel::Execute() {
    LevelBackend& level = BackLevel();
    if (_delay > 0.0f) {
        // The callback captures the level and not this operation, so it does not depend on the
        // operation still existing when the delay ends. A zero or negative delay completes the
        // level at once.
        level.Timeline().AddEvent([&level] { level.Complite(); }, level.CurrentTime + _delay);
    } else {
        level.Complite();
    }
}

// StopMotion also cancels a running stun, which plain deactivation would leave to bring the
// tweener back.
void StopMotionOn(BackendObject* target) {
    if (!target) return;
    for (const auto& c : target->Components())
        if (auto* tweener = dynamic_cast<Tweener*>(c.Get())) tweener->StopMotion();
}

void Operation_StopMotion::Execute() {
    // A negative PUID means no target, and StopMotionOn then does nothing.
    StopMotionOn(_targetPuid >= 0 ? OwnerEntity().GetObjectByPUID(_targetPuid) : nullptr);
}

void Operation_SpawnBossReward::Execute() {
    BackLevel().PickupsManager().SpawnBossReward(Owner()->WorldPosition());
}

} // namespace Tarvok::Battle::BackEnd
