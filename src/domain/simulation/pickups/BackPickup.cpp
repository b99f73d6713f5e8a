/*
 * Moves a pickup through its phases and pays out its content to the plane that takes it. It flies
 * out from the spawn point while Appearing, drifts with the magnet force while Idle until the
 * manager names a consumer, then closes in on that plane's projected position while Consuming.
 * ConsumeAction runs at the end of that flight, just before Remove. _phaseProgress counts the time
 * spent in the current phase and is shared by the timed ones.
 */
#include "domain/simulation/pickups/BackPickup.h"

#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/pickups/BackPickupManager.h"
#include "domain/simulation/player/PlayerPlane.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarvok::Battle::BackEnd {

namespace {
// Greatest distance from the consumer allowed as Consuming begins; it shrinks to 0 by the end of
// the phase.
constexpr float kFlyInDistance = 8.0f;
} // namespace

void BackPickup::SetPhase(Core::PickupPhase phase) {
    Pickup::SetPhase(phase);
    // Without this reset Consuming would start with time left over from an earlier phase.
    _phaseProgress = 0.0f;
}

void BackPickup::SetSpawnPosition(core::Vec2 p) {
    _spawnPosition = p;
    Core::RandomGenerator& random = _manager->BackLevel().Randomizer();
    // Draws from the level's shared generator, so changing the number or order of draws here
    // shifts the random values that later code gets.
    const core::Vec2 disk = random.GetPointOnDisk();
    _spawnDirection = disk * random.GetRange(15.0f, 30.0f);
    Position = p;
}

void BackPickup::UpdateAction() {
    const float dt = _manager->BackLevel().CurrentInterval.DeltaTime;
    switch (Phase) {
    case Core::PickupPhase::Appearing: {
        _phaseProgress += dt;
        float s = _phaseProgress / APPEARING_TIME;
        // SetPhase clears _phaseProgress, so s is worked out beforehand. Capping it at 1 ends the
        // flight exactly at the full offset, even when the last step overshoots.
        if (s >= 1.0f) {
            SetPhase(Core::PickupPhase::Idle);
            s = 1.0f;
        }
        Position = _spawnPosition + _spawnDirection * s;
        break;
    }
    case Core::PickupPhase::Idle: {
        PlayerPlane* consumer = nullptr;
        Position += _manager->GetMagneteForce(Position, consumer) * dt;
        if (consumer) {
            SetPhase(Core::PickupPhase::Consuming);
            // Must be set before the next update, since Consuming uses the pointer without a
            // check.
            _consumer = consumer;
        }
        break;
    }
    case Core::PickupPhase::Consuming: {
        _phaseProgress += dt;
        const core::Vec2 t =
            _manager->BackLevel().Camera().ProjectPoint2d(_consumer->Owner()->WorldPosition());
        // Halfway through the phase the limit is 4: a pickup 10 away is pulled in to 4, and one 3
        // away stays put. At the end the limit is 0, which places it on the plane even if the
        // plane has moved.
        const float allowed = std::max(0.0f, (1.0f - _phaseProgress / DESAPPEARING_TIME) * kFlyInDistance);
        Position = t + core::ClampMagnitude(Position - t, allowed);
        if (_phaseProgress / DESAPPEARING_TIME >= 1.0f) {
            ConsumeAction(*_consumer);
            Remove();
        }
        break;
    }
    }
}

void BackPickup::RemoveAction() { _manager->RemovePickup(*this); }

void CoinBack::ConsumeAction(PlayerPlane& consumer) { consumer.BackLevel().PlayerProgress->AddStar(_count); }

void BoosterBack::ConsumeAction(PlayerPlane& consumer) {
    const int32_t tier = static_cast<int32_t>(Tier);
    // Checked ahead of the switch because tier - 1 indexes three-entry tables in the cases below.
    if (tier < 1 || tier > 3) throw std::runtime_error("Unknown tier AddDamage");
    switch (Booster) {
    case BoosterType::Damage: {
        static const float k[] = {1.1f, 1.2f, 1.4f};
        consumer.DamageBoosterPickuped(k[tier - 1]);
        break;
    }
    case BoosterType::Attack: {
        static const float k[] = {0.95f, 0.9f, 0.8f};
        consumer.AttackTimeBoosterPickuped(k[tier - 1]);
        break;
    }
    case BoosterType::Healing: {
        static const float k[] = {0.2f, 0.4f, 0.6f};
        consumer.Heal(k[tier - 1]);
        break;
    }
    case BoosterType::MaxHP: {
        // The added hit points come on top, so the plane is as hurt as before.
        static const float k[] = {0.1f, 0.2f, 0.3f};
        if (Destroyable* plane = consumer.PlaneDestroyable()) {
            // Adding 0.5 before the cast rounds to the nearest whole number. At tier 1 a plane
            // with 50 of 127 gains 13 and ends with 63 of 140, still 77 short of full.
            const int32_t added = static_cast<int32_t>(static_cast<float>(plane->MaxHP) * k[tier - 1] + 0.5f);
            plane->MaxHP += added;
            plane->Hp += added;
            plane->Heal(0.0f); // tells the view the new share of health
        }
        break;
    }
    case BoosterType::Money: {
        static const int32_t coins[] = {12, 24, 48};
        // Credited directly through AddStar, as a collected coin is, without spawning coins.
        consumer.BackLevel().PlayerProgress->AddStar(coins[tier - 1]);
        break;
    }
    default:
        throw std::runtime_error("Unknown booster type " + std::to_string(static_cast<int32_t>(Booster)));
    }
}

void RewardPickupBack::ConsumeAction(PlayerPlane& consumer) {
    consumer.BackLevel().PlayerProgress->AddReward(_reward);
}

} // namespace Tarvok::Battle::BackEnd
