#pragma once
// A battle played straight on scene objects and ray casts, beside the real battle and
// its simulation: a plane on the arrow keys, emitters and bullets moving on a world
// plane, colliders with hit points that turn to a destroyed look, and coins that
// spring out of the wrecks and fly to the plane. The scripts go on objects of a scene;
// nothing in the game makes them.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/math/AnimationCurve.h"
#include "core/math/Plane.h"
#include "core/math/Random.h"
#include "core/math/Ray.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::Prototype {

// Reads whether a key is held; the scene's owner sets it (nothing held by default).
using KeySource = std::function<bool(engine::Key)>;
void SetKeySource(KeySource keys);
// The prototype's dice, to seed from tests.
core::Random& Dice();

class PlaneController : public engine::ComponentOf<PlaneController> {
public:
    float MaxSpeed = 70.0f;
    float Acceleration = 90.0f;

    void Start() override;
    void Update() override;
    const core::Vec3& Velocity() const { return _velocity; }

private:
    core::Weak<engine::SceneObject> _transform;
    core::Vec3 _velocity{0.0f};
};

class TK_Collider;

class Bullet : public engine::Component {
public:
    float Speed = 15.0f;
    int Damage = 1;
    core::Vec3 WorldPosition{0.0f};

    void Start() override;
    void Update() override;

protected:
    virtual void CustomUpdate() {}
    virtual void DestroyAction() {}
    virtual TK_Collider* UpdateCollision() = 0;

    core::Weak<engine::SceneObject> _transform;
};

class PlayerBullet : public engine::ComponentOf<PlayerBullet, Bullet> {
protected:
    TK_Collider* UpdateCollision() override;
};

// Enemy bullets fly but never hit.
class EnemyBullet : public engine::ComponentOf<EnemyBullet, Bullet> {
protected:
    TK_Collider* UpdateCollision() override { return nullptr; }
};

class BulletsEmitter : public engine::ComponentOf<BulletsEmitter> {
public:
    float ShotInterval = 1.0f;
    float Speed = 30.0f;
    core::Ref<engine::Template> _bulletPrefab;

    void Start() override;
    void Update() override;

private:
    float _shotDelay = 0.0f;
    core::Weak<engine::SceneObject> _transform;
};

class BulletsManager : public engine::ComponentOf<BulletsManager> {
public:
    float PlaneHeight = 100.3f;
    core::Weak<engine::Camera> ViewCamera;

    static BulletsManager* Instance();
    void Awake() override;
    void Start() override;

    // A copy of `prefab` where the camera's ray through `point` meets the world plane,
    // looking along `direction` laid flat; none when the ray misses it.
    engine::SceneObject* SpawnBullet(const core::Vec3& point, const core::Vec3& direction,
                                     const engine::Template& prefab);
    // Where the camera's ray through `point` meets the world plane; NaN when it misses.
    core::Vec3 ProjectPoint(const core::Vec3& point) const;
    core::Ray GetViewRay(const core::Vec3& point) const;

private:
    core::Plane _worldPlane;
    core::Weak<engine::SceneObject> _cameraTransform;
};

class OnHit : public engine::Component {
public:
    virtual void StartAction() {}
    virtual void HitAction() = 0;
};

class OnDestroy : public engine::Component {
public:
    virtual void StartAction() {}
    virtual void Destroy() = 0;
};

class TK_Collider : public engine::Component {
public:
    int MaxHP = 5;

    void Start() override;
    void Hit(int damage);
    int CurrentHP() const { return _currentHP; }

protected:
    virtual void StartAction() {}
    virtual void DestroyAction() {}

private:
    int _currentHP = 0;
    std::vector<OnHit*> _hitHandlers;
};

class EnemyCollider : public engine::ComponentOf<EnemyCollider, TK_Collider> {
public:
    static constexpr int ENEMY_COLLIDER_LAYER = 15;
    core::Weak<engine::SceneObject> Live, Destroyed, DestroyEffect;

protected:
    void StartAction() override;
    void DestroyAction() override;
};

class CoinsSpawner : public engine::ComponentOf<CoinsSpawner, OnDestroy> {
public:
    int CountMin = 2;
    int CountMax = 5;
    void Destroy() override;
};

class CoinsManager : public engine::ComponentOf<CoinsManager> {
public:
    core::AnimationCurve magnetPower;
    core::Weak<engine::SceneObject> Plane;
    core::Ref<engine::Template> _coinPrefab;

    static CoinsManager* Instance();
    void Awake() override;
    void Start() override;
    void SpawnCoins(const core::Vec3& position, int count);
    engine::SceneObject* PlaneTransform() const { return _planeTransform.Get(); }

private:
    core::Weak<engine::SceneObject> _planeTransform;
};

enum class CoinRoutine { Spawn = 0, Idle = 1, Consuming = 2 };

class Coin : public engine::ComponentOf<Coin> {
public:
    static constexpr float CONSUME_DISTANCE = 8.0f;

    void Start() override;
    void Update() override;
    CoinRoutine Routine() const { return _routine; }

private:
    core::Weak<engine::SceneObject> _transform;
    core::Weak<engine::SceneObject> _magnet;
    core::Weak<engine::SceneObject> _firstChild;
    CoinRoutine _routine = CoinRoutine::Spawn;
    float _routineTime = 0.0f;
    core::Vec3 _startPoint{0.0f};
    core::Vec3 _spawnDirection{0.0f};
    float _angle = 0.0f;
    float _angularVel = 0.0f;
};

} // namespace Tarvok::Battle::Prototype
