#pragma once
// A shot: a destroyable object with its own heading and velocity, its kind's data,
// and a target when guided. Shots are pooled and recycled by the shots managers.
#include "apart/netcore/world/GameObject.h"

#include <memory>
#include <vector>

namespace Tarvok::Core::Battle {

enum class EShotCtrlType { esct_bullet = 0, esct_rocket = 1, esct_plasma = 2, esct_beam = 3 };

// One shot kind, read once from its object data entry.
struct SShotPrefabData {
    uint16_t PrefabID = 0;
    uint8_t ShotCategoryID = 0;
    EShotCtrlType ControllerType = EShotCtrlType::esct_bullet;
    float LinearSpeed = 0;
    float AngleSpeed = 0;
    float TimeToLive = 0;
    float DamageValue = 0;
    uint16_t ScenePrefabID = 0;
    // Shapes from the entry's "Colliders"; a point when it has none.
    std::vector<Base2DCollider> Colliders;
};

struct SBaseShotObjectData {
    core::Vec3 Speed{0};
    float AngleSpeed = 0;
    EShotCtrlType ControllerType = EShotCtrlType::esct_bullet;
    std::weak_ptr<ABaseGameObject> Target;
    uint8_t TargetCategory = 0;
    float DamageValue = 0;
    float TimeToLive = 0;
    float LifeTimer = 0;
};

class SimpleShotObject : public DestroyableGameObject {
public:
    // Pooled shots come with one plain state to move by.
    SimpleShotObject();

    float Angle() const override { return angle_; }
    void Angle(float value) override;
    EGameEventType CollisionResult(ABaseGameObject&) override { return EGameEventType::eget_killShot; }
    // A recycled shot starts clean: no lifetime spent, no target.
    virtual void InitShot(const SShotPrefabData& data);

    SBaseShotObjectData ShotData;

private:
    float angle_ = 0;
};

} // namespace Tarvok::Core::Battle
