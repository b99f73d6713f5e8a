/*
 * Keeps the list of destroyables inside a trigger and turns changes to it into entry, stay and
 * exit calls. CheckOver adds or confirms a target, CheckEntriesOut and EntryOut remove it, and
 * deactivation empties the list. HitTrigger builds on that list to damage its entries at a
 * cooldown.
 */
#include "domain/simulation/triggers/Trigger.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/damage/Destroyable.h"

#include <algorithm>

namespace Tarvok::Battle::BackEnd {

Trigger::Trigger(const Json& root, TriggerTargetType targetType)
    : BackComponent(root)
    , _targetType(targetType) {
    _entries.reserve(10);
    _colliders.reserve(5);
}

void Trigger::CustomLinkProcess(const Json&) {
    // Cleared so that linking again does not list a collider twice.
    _colliders.clear();
    Owner()->GetAllCollidersInChildren(_colliders, true);
}

void Trigger::CustomActivationActions() { BackLevel().Collision().RegisterTrigger(*this, _targetType); }

void Trigger::CustomDeactivationActions() {
    BackLevel().Collision().RemoveTrigger(*this, _targetType);
    // Whoever is still inside gets its exit call. OutAction must not change _entries here, because
    // the loop is walking it.
    for (Destroyable* entry : _entries)
        OutAction(*entry);
    _entries.clear();
}

bool Trigger::CheckOver(Destroyable& destroyable) {
    if (std::find(_entries.begin(), _entries.end(), &destroyable) != _entries.end()) {
        OnStay.Raise(destroyable);
        return false;
    }
    // Recorded before the call, as HitTrigger::OverAction relies on the new target being counted.
    _entries.push_back(&destroyable);
    OverAction(destroyable);
    return true;
}

void Trigger::CheckEntriesOut(const std::function<bool(Destroyable&)>& stillInside) {
    for (size_t i = 0; i < _entries.size();) {
        Destroyable* entry = _entries[i];
        // An inactive target leaves wherever it is. After an erase the index stays, since the next
        // entry has moved into its place.
        if (entry->IsActive() && stillInside(*entry)) {
            ++i;
            continue;
        }
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        OutAction(*entry);
    }
}

void Trigger::EntryOut(Destroyable& destroyable) {
    auto it = std::find(_entries.begin(), _entries.end(), &destroyable);
    if (it == _entries.end()) return;
    _entries.erase(it);
    OutAction(destroyable);
}

HitTrigger::HitTrigger(const Json& root, TriggerTargetType targetType)
    : Trigger(root, targetType)
    , _damageSrc(root.Get("dmg"), 0.0f, 0.0f)
    , _cooldown(Core::ReadFloat(root, "cd", 0.0f)) {
    BindField("_cooldown", _cooldown);
}

void HitTrigger::OwnerChanged() {
    if (Owner()) _damage = _damageSrc.CalculateAsInt(OwnerEntity().GetDifficulty());
}

void HitTrigger::OverAction(Destroyable&) {
    // The first target in is hit on the next update; later ones join the cooldown already running.
    if (_entries.size() == 1) _delay = 0.0f;
}

void HitTrigger::Update() {
    if (_entries.empty()) return;
    _delay -= BackLevel().CurrentInterval.DeltaTime;
    if (_delay > 0.0f) return;
    _delay += _cooldown;
    // Copied: a kill may end the trigger's entries.
    std::vector<Destroyable*> targets = _entries;
    // Activity is checked at each target's turn, because an earlier hit in this pass may have
    // ended it.
    for (Destroyable* target : targets)
        if (target->IsActive()) target->HitFrom(_damage, -1);
}

} // namespace Tarvok::Battle::BackEnd
