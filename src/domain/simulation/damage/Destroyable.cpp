/*
 * Keeps the hit points of an object and carries each hit from damage to destruction. Both hit
 * entry points resolve a source id and meet in HandleHit, which subtracts the damage, tells the
 * subclass and then either starts the destruction or reports a hit that was survived. Health
 * changes outside hits, and the start and end of invulnerability, go out as component events.
 */
#include "domain/simulation/damage/Destroyable.h"

#include "core/Log.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/BackCollider.h"
#include "domain/simulation/operations/Operations.h"
#include "domain/simulation/shots/BackShotManager.h"
#include "domain/simulation/shots/Shot.h"

#include <algorithm>
#include <charconv>

namespace Tarvok::Battle::BackEnd {

Destroyable::Destroyable(const Json& root)
    : BackComponent(root)
    , _destroyCommands(root.Get("cmdDestroy")) {}

void Destroyable::CustomLinkProcess(const Json& root) {
    _colliders.clear();
    Owner()->GetAllCollidersInChildren(_colliders, false);
    Json list = root.Get("onDestroy");
    for (size_t i = 0; i < list.Size(); ++i) {
        _destroyOperation.push_back(
            OwnerEntity().GetComponentByPUID<Operation>(Core::ItemInt(list.At(i), 0)));
    }
    _destroyCommands.ProccessLinks(OwnerEntity());
}

void Destroyable::Hit(int32_t damage, Shot* shot) {
    int32_t source = -1;
    if (shot) {
        // The shooter may no longer be found in the level; the hit then counts with source -1,
        // like damage without a shot.
        if (EntityBack* shooter = BackLevel().GetEntity(shot->SpawnData.EntityID)) source = shooter->UniqID();
    }
    HandleHit(damage, shot, source);
}

void Destroyable::HitFrom(int32_t damage, int32_t byUniqID) {
    HandleHit(damage, nullptr, byUniqID < 0 ? -1 : byUniqID);
}

void Destroyable::HandleHit(int32_t damage, Shot* shot, int32_t sourceID) {
    // An inactive or invulnerable target loses nothing, but the hit still runs through the rest of
    // the method, so subclasses and OnHit listeners learn of it.
    if (!IsActive() || _invTimer > 0.0f) damage = 0;
    Hp -= damage;
    // Runs before the zero check because the player's plane stores here who hit it, and its
    // ZeroHealthProccessing reads that.
    OnHited(sourceID);
    if (Hp <= 0) {
        ZeroHealthProccessing();
        // A hit that leaves no hit points raises no OnHit and registers no hit record.
        return;
    }
    OnHit.Raise(shot);
    BackLevel().ShotManager().RegisterHit(*this, shot);
}

void Destroyable::ActionImplementation() {
    if (IsDestroyed) return;
    // Must be set before Deactivate: the enemy's deactivation reads it to tell a kill from an
    // enemy that was skipped. It also makes a repeated call do nothing.
    IsDestroyed = true;
    _destroyCommands.Execute(*this);
    Owner()->Deactivate();
    for (Operation* op : _destroyOperation)
        if (op) op->Execute();
    // Raised last, so listeners find the object deactivated and the destroy operations already
    // executed.
    OnDestroyed.Raise();
}

void Destroyable::SetMaxHP(int32_t hp) {
    if (hp <= 0) {
        core::Log::Warning("ZERO HP!");
        // At least 1, so the part does not start at zero health and the health fraction has a
        // valid divisor.
        hp = 1;
    }
    Hp = MaxHP = hp;
}

void Destroyable::SendHealth() {
    // The fraction is scaled and truncated: 50 of 200 is 0.25, sent as 8191.
    const float fraction = MaxHP > 0 ? static_cast<float>(Hp) / static_cast<float>(MaxHP) : 0.0f;
    BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kHealthChanged,
                                       static_cast<int32_t>(fraction * Core::kHealthEventScale));
}

void Destroyable::SetHP(float part) {
    // Rounds to the nearest point and caps at the maximum: a quarter of 50 is 12.5, which becomes
    // 13. A drop in health is stored without an event.
    const int32_t a = std::min(static_cast<int32_t>(static_cast<float>(MaxHP) * part + 0.5f), MaxHP);
    const bool raised = a > Hp;
    Hp = a;
    if (raised) SendHealth();
}

void Destroyable::Heal(float part) {
    // Overkill is forgotten before healing: at -30 of 100, a heal of 0.5 gives 50, not 20.
    const int32_t current = std::max(Hp, 0);
    Hp = std::min(MaxHP, current + static_cast<int32_t>(static_cast<float>(MaxHP) * part + 0.5f));
    SendHealth();
}

void Destroyable::SetInvunarable(float seconds) {
    if (seconds > 0.0f) {
        // A new period replaces the time left instead of adding to it, so a shorter one cuts a
        // longer one.
        _invTimer = seconds;
        BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kInvulnerable);
    } else if (_invTimer > 0.0f) {
        _invTimer = 0.0f;
        BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kVulnerable);
    }
}

void Destroyable::Update() {
    if (_invTimer > 0.0f) {
        _invTimer -= BackLevel().CurrentInterval.DeltaTime;
        if (_invTimer <= 0.0f) BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kVulnerable);
    }
}

bool Destroyable::ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) {
    constexpr std::string_view kSize = "_onDestroyOperation.Array.size";
    constexpr std::string_view kData = "_onDestroyOperation.Array.data[";
    if (path == kSize) {
        int32_t n = 0;
        std::from_chars(value.data(), value.data() + value.size(), n);
        _destroyOperation.resize(static_cast<size_t>(std::max(n, 0)), nullptr);
        return true;
    }
    if (path.starts_with(kData) && path.size() > kData.size()) {
        const int index = path[kData.size()] - '0';
        if (index < 0 || index > 9) return false;
        auto* op = GetOtherComponent<Operation>(link.InstanceID, link.ObjectID);
        // The list grows to hold the index and fills the gap with nulls, which
        // ActionImplementation skips: index 2 on an empty list gives three entries.
        if (static_cast<size_t>(index) >= _destroyOperation.size())
            _destroyOperation.resize(static_cast<size_t>(index) + 1, nullptr);
        _destroyOperation[static_cast<size_t>(index)] = op;
        core::Log::Message("_onDestroyOperation Modif [{}] ({};{}){}", index, link.InstanceID, link.ObjectID,
                           op ? "True" : "False");
        return true;
    }
    return BackComponent::ApplyModiffication(path, value, link);
}

} // namespace Tarvok::Battle::BackEnd
