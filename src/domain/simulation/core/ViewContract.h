#pragma once
// What the simulation and the view agree on beyond the shape of the change records:
// the numbers of component events, the fixed-point scales of health that travel in
// them, and the booster kinds packed into a pickup's parameter. Both sides name these
// from here, so neither can drift from the other.
#include "domain/simulation/core/Pickup.h"

#include <cstdint>

namespace Tarvok::Battle::Core {

// Component event numbers, 0..31 (a record packs the data kind into the upper bits).
// Numbers from kFirstOwn up mean something to one kind of component only, so the same
// number serves several kinds.
namespace ComponentEvents {
inline constexpr uint8_t kSimpleAction = 0;
inline constexpr uint8_t kActivate = 1;
inline constexpr uint8_t kFirstOwn = 10;

// Damage parts. kHealthChanged carries the health fraction times kHealthEventScale.
inline constexpr uint8_t kHealthChanged = 11;
inline constexpr uint8_t kInvulnerable = 12;
inline constexpr uint8_t kVulnerable = 13;
// Enemy damage parts: killed (carrying the score of the kill), and the last enemy part
// of the entity gone.
inline constexpr uint8_t kEnemyDestroyed = 10;
inline constexpr uint8_t kEntityDestroyed = 14;
// A shockwave destroy processor went off.
inline constexpr uint8_t kShockwave = 10;
// A shot modifier or an explosion command went off; explosions carry a ShotPos.
inline constexpr uint8_t kEffectBurst = 10;
// A drone ability fired or changed its reach, carrying its DroneAbilityData.
inline constexpr uint8_t kAbilityTriggered = 10;
// A ray weapon's beam changed, carrying the beam's data.
inline constexpr uint8_t kBeam = 10;
// A damage booster was picked up by the plane that carries the booster effect.
inline constexpr uint8_t kBoosterPicked = 11;
// A server-controlled effect stopped or started.
inline constexpr uint8_t kEffectStop = 11;
inline constexpr uint8_t kEffectStart = 12;
// An interactable: its state number is added to kInteractState (idle, in progress,
// completed), and its progress travels in percent.
inline constexpr uint8_t kInteractState = 10;
inline constexpr uint8_t kInteractProgress = 20;
} // namespace ComponentEvents

// Health in a kHealthChanged event: the fraction of full health times this, truncated.
inline constexpr float kHealthEventScale = 32767.0f;
// Health in a ShotHit record: the fraction of full health times this, in 16 bits.
inline constexpr float kShotHitHealthScale = 65535.0f;

enum class BoosterType : int32_t { Damage = 1, Attack = 2, MaxHP = 3, Healing = 4, Money = 5 };

// A booster pickup's parameter: the booster kind times four plus the tier's two bits.
inline constexpr uint8_t PackBoosterParam(BoosterType booster, PickupTier tier) {
    return static_cast<uint8_t>(static_cast<int32_t>(booster) * 4 + (static_cast<int32_t>(tier) & 3));
}
inline constexpr BoosterType BoosterOfParam(uint8_t param) {
    return static_cast<BoosterType>((param >> 2) & 63);
}

} // namespace Tarvok::Battle::Core
