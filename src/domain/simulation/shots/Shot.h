#pragma once
// One projectile of the battle plane. The shot manager owns it; the collision world
// tests it once per update and the emitter links its shots into a chain in firing
// order. A removed shot never moves or hits again.
#include "core/Math.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "core/json/Json.h"
#include "domain/simulation/entities/EntityKinds.h"

#include <cstdint>

namespace Tarvok::Battle::BackEnd {

class BackShotManager;
class Destroyable;

enum class ShotColliderType : int32_t {
    Point = 0,
    RayShort = 1,
    RayLong = 2,
    RayDirect = 3,
    Rect = 4,
    Circle = 5
};

enum class BulletControllerType : int32_t {
    Linear = 1,
    Homing = 2,
    Wobbling = 3,
    Attracted = 4,
    Linked = 5,
    Laser = 6,
    Dron = 7,
    Curve1d = 8,
    Flame = 9,
    Mirv = 10,
    unsupported = 11,
};

struct ShotInitData {
    uint16_t Id = 0;
    int32_t SpawnFrame = 0;
    int32_t Damage = 0;
    int32_t PenetrationAbility = 0;
    float SpeedMultupler = 0.0f;
    ShotType type = ShotType::EnemyShot;
    core::Vec2 SpawnPosition{0.0f};
    core::Vec2 SpawnDirection{0.0f};
    int16_t EntityID = 0;
    uint16_t EmitterPuid = 0;
};

class Shot : public core::Object {
public:
    static constexpr float kStepSeconds = 0.008f;

    explicit Shot(BulletControllerType type, const core::Json& root);

    // The shot kind of a bullet JSON by its "type".
    static core::Ref<Shot> Create(const core::Json& root);

    virtual void Init(BackShotManager& manager, const ShotInitData& data);
    void Update(int32_t steps);
    bool CheckBounds() const;
    void HitObject(int32_t objectHP);
    void Remove(bool onHit);

    void SetPosition(core::Vec2 p) { Position = p; }
    void ForcedSetPosition(core::Vec2 p) { Position = p; }
    void SetDirection(core::Vec2 d) { _direction = d; }
    void SetLastContack(Destroyable* destroyable) { LastContack = destroyable; }
    float LiveTime() const { return static_cast<float>(LiveTimeSteps) * kStepSeconds; }
    core::Vec2 Direction() const { return _direction; }
    BulletControllerType Type() const { return _type; }

    ShotColliderType ColliderType = ShotColliderType::Point;
    float ColliderScale = 0.0f;
    float StartSpeed = 0.0f;
    BackShotManager* Manager = nullptr;
    ShotInitData SpawnData;
    int32_t PenetrationAbility = 0;
    core::Vec2 Position{0.0f};
    core::Weak<Shot> PrevShot;
    core::Weak<Shot> NextShot;
    bool Hitted = false;
    int32_t LiveTimeSteps = 0;
    bool Removed = false;
    Destroyable* LastContack = nullptr;

protected:
    virtual void UpdatePosition(float deltaTime) = 0;
    virtual void RemoveAction() {}

    BulletControllerType _type;
    core::Vec2 _direction{0.0f};
};

// Flies straight along its spawn direction, in closed form from its life time.
class LinearShot : public Shot {
public:
    explicit LinearShot(const core::Json& root)
        : Shot(BulletControllerType::Linear, root) {}

protected:
    void UpdatePosition(float deltaTime) override;
};

// A linear shot whose removal takes the shots before it in its chain with it.
class LinkedShot : public Shot {
public:
    explicit LinkedShot(const core::Json& root)
        : Shot(BulletControllerType::Linked, root) {}

protected:
    void UpdatePosition(float deltaTime) override;
    void RemoveAction() override;
};

std::string BulletControllerTypeName(BulletControllerType type);

} // namespace Tarvok::Battle::BackEnd
