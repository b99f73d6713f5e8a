/*
 * Turns a triggered event into a sphere at the drone's place, and lets the sphere's own update run
 * it through its lifetime.
 */
#include "presentation/battleview/modifiers/DroneAbilityRetallView.h"

#include <variant>

namespace Tarvok::Battle::FrontEnd {

void DroneAbilityRetallView::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    if (simpleAction.EventNumber() != kTriggeredEvent) return;
    const auto* data = std::get_if<Core::DroneAbilityData>(&simpleAction.CustomData);
    // Data of another type, or a cooldown still above zero, shows nothing.
    if (!data || data->Cooldown > 0.0f) return;
    Show(data->Radius);
}

engine::SceneObject* DroneAbilityRetallView::Sphere() const { return _sphere.Sphere(); }

void DroneAbilityRetallView::Show(float radius) {
    // Zero or a negative radius means none was given: 250 stays 250, 0 becomes 1000.
    _sphere.Play(_spawnPrefab, Owner().Position(), radius > 0.0f ? radius : kFullRadius);
}

void DroneAbilityRetallView::CustomUpdateActon() { _sphere.Update(Time().deltaSeconds, _effectTTL); }

} // namespace Tarvok::Battle::FrontEnd
