#pragma once
// Drone bays keep a number of drone entities alive around the plane, respawning lost
// ones after a delay and arming them; drone controllers keep each drone on its slot.
#include "core/Signal.h"
#include "domain/simulation/motion/Tweener.h"
#include "domain/simulation/player/PlaneAffectedComponent.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class EquipmentDroneBay : public PlayerEquipment {
public:
    using PlayerEquipment::PlayerEquipment;
    void Configure(const Json& config) override;
    void Update() override;
    virtual void RemoveEntity(EntityBack& entity);
    size_t LiveDrones() const { return _spawnedEntities.size(); }

protected:
    void CustomLinkProcess(const Json& root) override;
    virtual void SpawnPostProcess(EntityBack&) {}
    void Spawn();

    Json _droneBay;
    std::string _spawnObjectID;
    int32_t _spawnCount = 0;
    float _interval = 0.0f;
    float _spawnDelay = 0.0f;
    std::vector<EntityBack*> _spawnedEntities;
};

// A bay whose drones fight: it sets their guns' damage and armour piercing and, unless
// a timeline drives them, their firing interval.
class EquipmentAttackDroneBay : public EquipmentDroneBay {
public:
    using EquipmentDroneBay::EquipmentDroneBay;
    void Configure(const Json& config) override;

protected:
    void SpawnPostProcess(EntityBack& drone) override;

    int32_t _damage = 0;
    int32_t _armorPiercing = 0;
    float _attackTime = 0.0f;
};

#define TARVOK_DRONE_BAY(Name, Id)                                                                           \
    class Name : public EquipmentAttackDroneBay {                                                            \
    public:                                                                                                  \
        TARVOK_COMPONENT_TYPE(Id)                                                                            \
        using EquipmentAttackDroneBay::EquipmentAttackDroneBay;                                              \
        const char* ClassName() const override { return #Name; }                                             \
    };

TARVOK_DRONE_BAY(EquipmentMGDroneBay, Player_MachineGunDrone)
TARVOK_DRONE_BAY(EquipmentBBDroneBay, Player_BumbleeBeeDrone)
TARVOK_DRONE_BAY(EquipmentMolohDroneBay, Player_MolohDrone)
#undef TARVOK_DRONE_BAY

// Its drones carry a retaliation ability that strikes when the plane is hit. A lost
// drone's ability stops listening to the plane, so it can no longer strike.
class EquipmentAvengerDroneBay : public EquipmentAttackDroneBay {
public:
    TARVOK_COMPONENT_TYPE(Player_AvengerDrone)
    using EquipmentAttackDroneBay::EquipmentAttackDroneBay;
    const char* ClassName() const override { return "EquipmentAvengerDroneBay"; }
    void Configure(const Json& config) override;
    void RemoveEntity(EntityBack& entity) override;

protected:
    void SpawnPostProcess(EntityBack& drone) override;

private:
    struct Subscription {
        EntityBack* Drone;
        core::Token Token;
    };
    float _abilityTime = 0.0f;
    float _abilityRange = 0.0f;
    float _abilityPower = 0.0f;
    float _bossAffect = 0.0f;
    std::vector<Subscription> _subscriptions;
};

class PlayerDroneTwinner : public Tweener {
public:
    using Tweener::Tweener;
    void SetOwnerPlane(PlayerPlane* plane) {
        Plane = plane;
        PlaneLinked();
    }
    PlayerPlane* Plane = nullptr;

protected:
    virtual void PlaneLinked() = 0;
};

class DroneFollowController : public PlayerDroneTwinner {
public:
    TARVOK_COMPONENT_TYPE(Tweener_DroneControllerDamped)
    explicit DroneFollowController(const Json& root);
    const char* ClassName() const override { return "DroneFollowController"; }
    void Update() override;

protected:
    void PlaneLinked() override;
    // One step: steer toward the slot, lean by the built-up time, travel.
    void FollowPlayerBehaiour();
    void SetRotation(float dirSign);
    void RemoveDiff(float accelSign);

private:
    float _damping = 0.0f;
    float _speed = 0.0f;
    core::Vec2 _maxMinDistance{0.0f};
    float _accelTime = 0.0f;
    float _accelSpeedTime = 0.0f;
    float _acceleratedSpeed = 0.0f;
    core::Vec3 _diff{0.0f};
    core::Quat _moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _dead_zone = 5.0f;
    core::Vec3 _trgPosition{0.0f};
};

class PinnedController : public PlayerDroneTwinner {
public:
    TARVOK_COMPONENT_TYPE(Tweener_DroneControllerPinned)
    explicit PinnedController(const Json& root);
    const char* ClassName() const override { return "PinnedController"; }
    void Update() override;

protected:
    void PlaneLinked() override;

private:
    core::Vec3 _pinPosition{0.0f};
    core::Vec3 _pastPoss{0.0f};
    core::Vec3 _inertialOffset{0.0f};
    float _driftX = 0.0f;
    float _driftZ = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
