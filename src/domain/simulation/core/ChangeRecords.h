#pragma once
// The value records through which the simulation tells the view what changed, each
// stamped with the level frame of the change. Frames are kept in full 32 bits, so a
// long fight never wraps them.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/json/Json.h"
#include "domain/model/Reward.h"
#include "domain/simulation/core/LevelState.h"
#include "domain/simulation/core/Pickup.h"
#include "domain/simulation/core/ViewContract.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Tarvok::Battle::Core {

// A shot id and position in the battle plane: the payload of an explosion event.
struct ShotPos {
    uint16_t ShotId = 0;
    core::Vec2 ShotPosition{0.0f};
};

// What a drone ability last told the view.
struct DroneAbilityData {
    float Radius = -1.0f;
    float Cooldown = 0.0f;
};

// The object payload of an event or an added component: nothing, or one record.
// What the beam weapons report each update. Point lists are copies, so a record stays
// valid after the weapon has moved on.
struct PulseLaserData {
    core::Vec2 Point{0.0f};
    uint8_t Active = 0;
    uint8_t HitCounter = 0;
};

struct RayCannonData {
    uint8_t ActiveRays = 0;
    std::vector<core::Vec2> Points;
};

struct FlexLaserData {
    uint8_t ActiveSegments = 0;
    // 0 to 255: how far along its last segment the ribbon is cut.
    uint8_t LastSegmentProgress = 0;
    std::array<core::Vec2, 20> Points{};
};

struct PulseLaserWaveData {
    uint8_t ActiveSegments = 0;
    uint8_t LastSegmentProgress = 0;
    std::array<core::Vec2, 20> Points{};
    uint8_t Active = 0;
    uint8_t HitCounter = 0;
};

using EventPayload = std::variant<std::monostate, ShotPos, DroneAbilityData, core::Json, int32_t,
                                  PulseLaserData, RayCannonData, FlexLaserData, PulseLaserWaveData>;

using RewardList = std::vector<core::Ref<Model::Reward>>;

struct StateSnapshot {
    int32_t Frame = 0;
    LevelState State = LevelState::Prepire;
    float Time = 0.0f;
    float Scrolling = 0.0f;
    int32_t Scores = 0;
    int32_t Stars = 0;
    int32_t ChainLength = 0;
    core::Vec3 CameraPosition{0.0f};
    const RewardList* Rewards = nullptr;
};

struct TrandformUpdateData {
    int16_t EntityID = 0;
    uint8_t ObjectId = 0;
    int32_t Frame = 0;
    core::Vec3 Position{0.0f};
    core::Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct EntityAdded {
    std::string PrefabID;
    int16_t EntityID = 0;
    int16_t ParentEntityID = 0;
    uint16_t ParentObjectPUID = 0;
    int32_t Frame = 0;
};

struct EntityActivateChanged {
    int16_t EntityID = 0;
    int32_t Frame = 0;
};

struct ComponentAdded {
    int16_t EntityID = 0;
    uint16_t OwnerObjectPUID = 0;
    uint16_t ComponentPUID = 0;
    int16_t ComponentTypeId = 0;
    EventPayload CustomData;
    int32_t Frame = 0;
};

struct ComponentRemoved {
    int16_t EntityID = 0;
    uint16_t OwnerObjectPUID = 0;
    uint16_t ComponentPUID = 0;
    int32_t Frame = 0;
};

struct ComponentEvent {
    enum class PackedData : uint8_t { None = 0, CustomInt = 1 };

    uint16_t EntityIID = 0;
    uint16_t ComponentPUID = 0;
    uint8_t Id = 0;
    int32_t CustomInt = 0;
    EventPayload CustomData;
    int32_t Frame = 0;

    static uint8_t PackData(uint8_t id, PackedData dataFilter) {
        if (id >= 32) throw std::out_of_range("Component event id out mast be less than 32");
        return static_cast<uint8_t>(id | (static_cast<uint8_t>(dataFilter) << 5));
    }
    static uint8_t UnpackID(uint8_t id) { return id & 0x1F; }
    uint8_t EventNumber() const { return UnpackID(Id); }
};

struct ShotAdded {
    int16_t EntityID = 0;
    uint16_t EmitterPUID = 0;
    uint8_t EmitterBarrel = 0;
    uint16_t Id = 0;
    int32_t SpawnFrame = 0;
    core::Vec2 Direction{0.0f};
    core::Vec2 Position{0.0f};
};

struct ShotDeleted {
    uint16_t Id = 0;
    int32_t DeleteFrame = 0;
};

struct ShotHit {
    static constexpr uint16_t kNoShot = 65535;
    uint16_t ShotId = kNoShot;
    int16_t EntityID = 0;
    int16_t DestroyablePUID = 0;
    int32_t Frame = 0;
    uint16_t Health = 0;
};

struct ShotUpdated {
    uint16_t Id = 0;
    int32_t UpdateFrame = 0;
    core::Vec2 Position{0.0f};
};

struct PickupAdded {
    uint16_t PickupID = 0;
    PickupType Type = PickupType::Coin;
    uint8_t Param = 0;
    int32_t SpawnFrame = 0;
    core::Ref<Model::Reward> reward;
};

struct PickupRemoved {
    uint16_t PickupID = 0;
    int32_t Frame = 0;
};

struct PickupUpdated {
    uint16_t Id = 0;
    int32_t UpdateFrame = 0;
    core::Vec2 Position{0.0f};
    PickupPhase Phase = PickupPhase::Appearing;
};

} // namespace Tarvok::Battle::Core
