#pragma once
// The pickup model shared by the simulation's pickups and the view's: a kind, a
// tier, an id in its manager, a phase and a point in the battle plane.
#include "core/Math.h"

#include <cstdint>

namespace Tarvok::Battle::Core {

enum class PickupType : uint8_t { Coin = 1, Booster = 2, Resource = 3, Reward = 4 };
enum class PickupTier : uint8_t { Low = 1, Medium = 2, High = 3 };
enum class PickupPhase : uint8_t { Appearing = 1, Idle = 2, Consuming = 3 };

class Pickup {
public:
    static constexpr float APPEARING_TIME = 0.6f;
    static constexpr float DESAPPEARING_TIME = 0.2f;

    Pickup(PickupType type, PickupTier tier)
        : Type(type)
        , Tier(tier) {}
    virtual ~Pickup() = default;

    virtual uint8_t PackedParam() const { return static_cast<uint8_t>(Tier); }
    virtual void SetPhase(PickupPhase phase) { Phase = phase; }

    void SetID(uint16_t id) { Id = id; }
    void Update() { UpdateAction(); }
    void Remove() {
        if (Removed) return;
        Removed = true;
        RemoveAction();
    }

    PickupType Type;
    PickupTier Tier;
    uint16_t Id = 0;
    PickupPhase Phase = PickupPhase::Appearing;
    core::Vec2 Position{0.0f};
    bool Removed = false;

protected:
    virtual void UpdateAction() = 0;
    virtual void RemoveAction() = 0;
};

} // namespace Tarvok::Battle::Core
