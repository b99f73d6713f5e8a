#pragma once
// Behaviour attached to an object: the weapon aims at the nearest target of a
// category, turns its mount toward it at a limited rate, and fires when reloaded;
// the spawner sends out objects of one template at a fixed period; the animator
// plays the owner's clips.
#include "apart/netcore/world/IShotManager.h"
#include "core/Math.h"
#include "core/json/Json.h"

#include <functional>
#include <memory>

namespace Tarvok::Core::Battle {

class ABaseGameObject;
class DestroyableGameObject;

class ATarvokComponent {
public:
    virtual ~ATarvokComponent() = default;
    virtual void Action(int shotUniqueID) = 0;
    virtual void Update(float deltaTime) = 0;

    ABaseGameObject* Owner = nullptr;
};

class WeaponComponent : public ATarvokComponent {
public:
    void Action(int shotUniqueID) override;
    void Update(float deltaTime) override;
    void RotateWeapon(float deltaTime);

    core::Vec3 StartShotPosition{0};
    uint16_t ShotConfigID = 0;
    float StartShotAngle = 0;
    float SecondsBetweenShots = 0;
    float RotationPerSecond = 0;
    uint8_t TargetCategory = 0;
    float currentAngle = 0;
    std::weak_ptr<ABaseGameObject> Target;
    ShotCallBack CreateShotCallback;
    FindObjCallback FindTargetCallback;
    float shotTimer = 0;
};

enum class ESpawnerMode { esm_Single = 0, esm_Spray = 1, esm_Radial = 2 };
struct SSpawnerConfig {
    float SpawnPeriod = 0;
    uint16_t SpawnedPrefabID = 0;
    ESpawnerMode SpawnerMode = ESpawnerMode::esm_Single;
};

class SpawnerComponent;
// Builds one object of the spawner's kind at a place, heading the given way.
using SpawnCallBack = std::function<void(SpawnerComponent& spawner, core::Vec3 position, float angle)>;

class SpawnerComponent : public ATarvokComponent {
public:
    static constexpr float kSprayDegrees = 15;
    static constexpr int kRadialCount = 8;

    // One spawn now at the owner's place: one object ahead (single), a fan of three
    // (spray) or a ring of eight (radial), turned with the owner.
    void Action(int) override;
    // Spawns at once, then every SpawnPeriod seconds; a period of 0 or less never repeats.
    void Update(float deltaTime) override;

    SSpawnerConfig SpawnerData;
    // The placement the spawned objects are built from: the spawner's own, naming
    // SpawnedPrefabID as its template.
    core::Json SpawnRecord;
    SpawnCallBack SpawnObjectCallback;
    float spawnTimer = 0;
    bool spawnedOnce = false;
};

class AnimatorComponent : public ATarvokComponent {
public:
    // Plays the owner's clip of that index (the first is 1); the same clip again
    // plays it backwards.
    void Action(int clipIndex) override;
    // Moves the playing clip's frame on with the time, forwards or backwards, and
    // holds it at the last frame.
    void Update(float deltaTime) override;
};

// A target is worth keeping while it is in play and alive.
bool TargetAlive(const std::shared_ptr<ABaseGameObject>& target);

} // namespace Tarvok::Core::Battle
