/*
 * Keeps one remembered on/off flag per target and writes it to the objects. Triggers flip the
 * flags, while the start and stop events overwrite them all, so the next trigger continues from
 * that state. The flags are missing until targets have been seen, and SetAll does nothing before
 * then.
 */
#include "presentation/battleview/server/ServerControlledToggleObject.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void ServerControlledToggleObject::CustomStartActon() {
    if (_targets.empty()) return;
    std::vector<bool> flags;
    for (const auto& t : _targets)
        flags.push_back(t.Get() && t.Get()->ActiveSelf());
    // Stored only once complete, one flag per target in the same order; an expired target counts
    // as off.
    _toggle = std::move(flags);
}

void ServerControlledToggleObject::PlayEffect() {
    if (!_toggle) CustomStartActon();
    if (!_toggle) return; // no targets: nothing to switch
    for (size_t i = 0; i < _targets.size(); ++i) {
        (*_toggle)[i] = !(*_toggle)[i];
        // Targets switch independently: on, off, on becomes off, on, off. The flag decides, not
        // the object's present state.
        if (engine::SceneObject* target = _targets[i].Get()) target->SetActive((*_toggle)[i]);
    }
}

void ServerControlledToggleObject::SetAll(bool active) {
    if (!_toggle) return;
    for (size_t i = 0; i < _targets.size(); ++i) {
        (*_toggle)[i] = active;
        if (engine::SceneObject* target = _targets[i].Get()) target->SetActive(active);
    }
}

void ServerControlledToggleObject::StartEffect() { SetAll(true); }
void ServerControlledToggleObject::StopEffect() { SetAll(false); }

void ServerControlledToggleObject::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    const int id = simpleAction.EventNumber();
    if (id == kStopEvent) StopEffect();
    if (id == kStartEvent) StartEffect();
}

} // namespace Tarvok::Battle::FrontEnd
