#pragma once
// Behaviour attached to an object: the weapon aims at the nearest target of a
// category, turns its mount toward it at a limited rate, and fires when reloaded.
// The spawner and animator exist with their data and no behaviour yet.
#include "battle/netcore/world/IShotManager.h"
#include "core/Math.h"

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

class SpawnerComponent : public ATarvokComponent {
public:
    void Action(int) override;
    void Update(float) override {}
    SSpawnerConfig SpawnerData;
};

class AnimatorComponent : public ATarvokComponent {
public:
    void Action(int) override;
    void Update(float) override;
};

// A target is worth keeping while it is in play and alive.
bool TargetAlive(const std::shared_ptr<ABaseGameObject>& target);

} // namespace Tarvok::Core::Battle
