#pragma once
// The flags of an entity template, the side an entity fights on, and its automatic
// activation and deactivation from the level file.
#include "core/Math.h"

#include <cstdint>

namespace Tarvok::Battle::BackEnd {

namespace EntityFlags {
inline constexpr int32_t None = 0;
inline constexpr int32_t Land = 1;
inline constexpr int32_t Air = 2;
inline constexpr int32_t Cannon = 4;
inline constexpr int32_t Vehicle = 8;
inline constexpr int32_t Plane = 1024;
inline constexpr int32_t Boss = 1 << 30;
inline constexpr int32_t IgnoreStatistic = static_cast<int32_t>(0x80000000u);
} // namespace EntityFlags

enum class ShotType : uint8_t { EnemyShot = 0, AlliedShot = 1 };

struct AutoActivationData {
    bool AutoActivation = false;
    bool AutoDeactivation = false;
    float DeactivationSafeZone = 0.0f;
    core::Vec3 ActivationPoint{0.0f};

    AutoActivationData() = default;
    AutoActivationData(core::Vec3 activationPoint, float safeZone)
        : AutoActivation(true)
        , AutoDeactivation(true)
        , DeactivationSafeZone(safeZone)
        , ActivationPoint(activationPoint) {}
};

} // namespace Tarvok::Battle::BackEnd
