/*
 * Runs a small shooting game: a key-steered plane, bullets flying at a fixed height, targets with
 * hit points, and coins drawn to the plane. Emitters spawn bullets through BulletsManager; a
 * bullet that finds a TK_Collider damages it, and a collider out of hit points runs its OnDestroy
 * scripts, among them CoinsSpawner, which asks CoinsManager for coins. Both managers publish
 * themselves in Awake through weak globals, so callers check Instance for null.
 */
#include "apart/prototype/PrototypeBattle.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "core/math/Rotation.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvok::Battle::Prototype {

namespace {
KeySource gKeys;
core::Random gDice;
core::Weak<BulletsManager> gBullets;
core::Weak<CoinsManager> gCoins;
// Puts the shared globals back to their starting values, with newly constructed dice.
core::ResetHook gReset([] {
    gKeys = nullptr;
    gDice = core::Random();
    gBullets = nullptr;
    gCoins = nullptr;
});

// With no key source set, every key counts as released.
bool Held(engine::Key key) { return gKeys && gKeys(key); }

// One axis of the plane's speed: toward minus, toward plus, or easing back to rest.
float Steer(float velocity, bool minus, bool plus, float acceleration, float maxSpeed, float t) {
    // Minus is tested first and wins when both keys are held.
    if (minus) return std::max(velocity - acceleration * t, -maxSpeed);
    if (plus) return std::min(velocity + acceleration * t, maxSpeed);
    // Speeds within 1 of zero snap to rest, which ends the easing: with steps of 1, a velocity of
    // 3 goes to 2, 1 and then 0.
    if (velocity > 1.0f) return velocity - acceleration * t;
    if (velocity < -1.0f) return velocity + acceleration * t;
    return 0.0f;
}

// Keeps one axis inside (low, high): a position beyond a bound goes just inside it
// and stops that axis.
void Bound(float& position, float& velocity, float low, float high, float lowInside, float highInside) {
    // The new position lies strictly inside, so the plane does not count as at the bound again
    // next frame. An x of 71 becomes 69.99.
    if (position <= low) {
        position = lowInside;
        velocity = 0.0f;
    } else if (position >= high) {
        position = highInside;
        velocity = 0.0f;
    }
}
} // namespace

void SetKeySource(KeySource keys) { gKeys = std::move(keys); }
core::Random& Dice() { return gDice; }

void PlaneController::Start() { _transform = &Owner(); }

void PlaneController::Update() {
    engine::SceneObject* plane = _transform.Get();
    if (!plane) return;
    const float t = Time().deltaSeconds;
    _velocity.x =
        Steer(_velocity.x, Held(engine::Key::Left), Held(engine::Key::Right), Acceleration, MaxSpeed, t);
    _velocity.z =
        Steer(_velocity.z, Held(engine::Key::Down), Held(engine::Key::Up), Acceleration, MaxSpeed, t);
    // Both axes are bounded on this local copy before the object is moved, so an outside position
    // is never set.
    core::Vec3 position = plane->Position() + _velocity * t;
    Bound(position.x, _velocity.x, -70.0f, 70.0f, -69.99f, 69.99f);
    Bound(position.z, _velocity.z, -60.0f, 80.0f, -59.99f, 79.99f);
    plane->SetPosition(position);
    // The plane banks with its sideways speed: an x velocity of 20 gives a z angle of -14.
    plane->SetEulerAngles({0.0f, 0.0f, _velocity.x * -0.7f});
}

void Bullet::Start() {
    _transform = &Owner();
    WorldPosition = Owner().Position();
}

void Bullet::Update() {
    engine::SceneObject* object = _transform.Get();
    if (!object) return;
    CustomUpdate();
    // WorldPosition must be updated before UpdateCollision, which tests from it.
    WorldPosition = object->Position() + object->Forward() * (Speed * Time().deltaSeconds);
    object->SetPosition(WorldPosition);
    if (TK_Collider* hit = UpdateCollision()) {
        hit->Hit(Damage);
        DestroyAction();
        engine::Destroy(*object);
    }
}

// Looks along the camera's line of sight through the bullet, not along its flight, so a hit means
// that the two line up on screen. Only the enemy layer counts, up to 500 units from the ray's
// origin; a hit object without a TK_Collider gives null.
TK_Collider* PlayerBullet::UpdateCollision() {
    BulletsManager* manager = BulletsManager::Instance();
    if (!manager) return nullptr;
    const auto hit =
        engine::Physics::Raycast(manager->GetViewRay(WorldPosition), 500.0f,
                                 engine::Physics::LayerMask(EnemyCollider::ENEMY_COLLIDER_LAYER));
    return hit ? hit->object->GetComponent<TK_Collider>() : nullptr;
}

void BulletsEmitter::Start() {
    _transform = &Owner();
    // The first shot comes after a full interval, not at once.
    _shotDelay = ShotInterval;
}

void BulletsEmitter::Update() {
    _shotDelay -= Time().deltaSeconds;
    if (_shotDelay > 0.0f) return;
    // Restarts from the full interval and drops any overshoot, so a long frame fires one bullet at
    // most. This happens even if nothing can be spawned below.
    _shotDelay = ShotInterval;
    engine::SceneObject* emitter = _transform.Get();
    BulletsManager* manager = BulletsManager::Instance();
    if (!emitter || !manager || !_bulletPrefab) return;
    if (engine::SceneObject* bullet =
            manager->SpawnBullet(emitter->Position(), emitter->Forward(), *_bulletPrefab))
        if (auto* shot = bullet->GetComponent<Bullet>()) shot->Speed = Speed;
}

BulletsManager* BulletsManager::Instance() { return gBullets.Get(); }

void BulletsManager::Awake() { gBullets = this; }

void BulletsManager::Start() {
    _worldPlane = core::Plane({0.0f, 1.0f, 0.0f}, core::Vec3(0.0f, PlaneHeight, 0.0f));
    if (engine::Camera* camera = ViewCamera.Get()) _cameraTransform = &camera->Owner();
}

// The ray starts at the camera, or at the world origin when there is none, and its direction is
// the unnormalised offset to the point.
core::Ray BulletsManager::GetViewRay(const core::Vec3& point) const {
    const engine::SceneObject* camera = _cameraTransform.Get();
    const core::Vec3 origin = camera ? camera->Position() : core::Vec3(0.0f);
    return core::Ray(origin, point - origin);
}

core::Vec3 BulletsManager::ProjectPoint(const core::Vec3& point) const {
    if (auto hit = _worldPlane.Intersect(GetViewRay(point))) return *hit;
    // NaN marks a line of sight that misses the plane; SpawnCoins tests for it.
    return core::Vec3(std::numeric_limits<float>::quiet_NaN());
}

// Slides the point along the line of sight onto the flight plane, so it looks unmoved from the
// camera. With the camera at (0, 100, 0) and PlaneHeight 0, (10, 50, 0) lands at (20, 0, 0). The
// meeting is found before instantiating, so a miss creates nothing.
engine::SceneObject* BulletsManager::SpawnBullet(const core::Vec3& point, const core::Vec3& direction,
                                                 const engine::Template& prefab) {
    const auto meeting = _worldPlane.Intersect(GetViewRay(point));
    if (!meeting) return nullptr;
    core::Ref<engine::SceneObject> bullet = engine::Instantiate(prefab);
    bullet->SetPosition(*meeting);
    const core::Vec3 flat(direction.x, 0.0f, direction.z);
    // A purely vertical direction has no heading to normalise, so the template's rotation stays.
    if (glm::length(flat) > 0.0f)
        bullet->SetRotation(core::LookRotation(glm::normalize(flat), {0.0f, 1.0f, 0.0f}));
    return bullet.Get();
}

void TK_Collider::Start() {
    _currentHP = MaxHP;
    // Handlers are gathered once here; an OnHit component added later is not told of hits.
    _hitHandlers.clear();
    for (OnHit* handler : Owner().GetComponents<OnHit>())
        _hitHandlers.push_back(handler);
    StartAction();
}

void TK_Collider::Hit(int damage) {
    _currentHP -= damage;
    // Handlers hear of every hit, the last one included, before the hit points are checked.
    for (OnHit* handler : _hitHandlers)
        handler->HitAction();
    if (_currentHP > 0) return;
    // The owner goes last, because the scripts still use it: CoinsSpawner reads its position.
    DestroyAction();
    for (Prototype::OnDestroy* script : Owner().GetComponents<Prototype::OnDestroy>())
        script->Destroy();
    engine::Destroy(Owner());
}

void EnemyCollider::StartAction() {
    // This is the layer that PlayerBullet's ray is limited to.
    Owner().SetLayer(ENEMY_COLLIDER_LAYER);
    if (auto* live = Live.Get()) live->SetActive(true);
    if (auto* destroyed = Destroyed.Get()) destroyed->SetActive(false);
    if (auto* effect = DestroyEffect.Get()) effect->SetActive(false);
}

void EnemyCollider::DestroyAction() {
    if (auto* live = Live.Get()) live->SetActive(false);
    if (auto* destroyed = Destroyed.Get()) destroyed->SetActive(true);
    if (auto* effect = DestroyEffect.Get()) effect->SetActive(true);
}

void CoinsSpawner::Destroy() {
    if (CoinsManager* coins = CoinsManager::Instance())
        coins->SpawnCoins(Owner().Position(), Dice().Range(CountMin, CountMax));
}

CoinsManager* CoinsManager::Instance() { return gCoins.Get(); }

void CoinsManager::Awake() { gCoins = this; }

void CoinsManager::Start() { _planeTransform = Plane; }

void CoinsManager::SpawnCoins(const core::Vec3& position, int count) {
    core::Log::Message("Spawn coins {}", count);
    BulletsManager* bullets = BulletsManager::Instance();
    if (!bullets || !_coinPrefab) return;
    // Coins are put on the same plane as the bullets, whatever the height of the destroyed object.
    const core::Vec3 at = bullets->ProjectPoint(position);
    if (std::isnan(at.x)) return;
    // All coins start at one point; Coin::Start gives each its own direction to scatter in.
    for (int i = 0; i < count; ++i) {
        core::Ref<engine::SceneObject> coin = engine::Instantiate(*_coinPrefab);
        coin->SetPosition(at);
        coin->SetRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void Coin::Start() {
    engine::SceneObject& self = Owner();
    _transform = &self;
    self.SetLocalScale(core::Vec3(0.1f));
    if (CoinsManager* coins = CoinsManager::Instance()) _magnet = coins->PlaneTransform();
    if (self.ChildCount() > 0) _firstChild = &self.Child(0);
    // Spawn measures its path from here, so the coin must be placed before Start runs, as
    // SpawnCoins does straight after instantiating.
    _startPoint = self.Position();
    core::Vec3 flat = Dice().OnUnitSphere();
    flat.y = 0.0f;
    // A direction pointing straight up or down flattens to zero, which cannot be normalised, so x
    // stands in.
    flat = glm::length(flat) > 0.0f ? glm::normalize(flat) : core::Vec3(1.0f, 0.0f, 0.0f);
    _spawnDirection = flat * Dice().Range(10.0f, 20.0f);
    _angle = Dice().Range(0.0f, 360.0f);
    _angularVel = Dice().Range(50.0f, 90.0f);
}

void Coin::Update() {
    engine::SceneObject* self = _transform.Get();
    if (!self) return;
    const float t = Time().deltaSeconds;
    _angle += _angularVel * t;
    if (engine::SceneObject* model = _firstChild.Get()) model->SetLocalEulerAngles({0.0f, _angle, 0.0f});
    switch (_routine) {
    case CoinRoutine::Spawn: {
        _routineTime += t;
        // The scatter takes 0.8 seconds, with k as both path fraction and scale: at 0.4 seconds
        // the coin is halfway out and half size. Capping k at 1 makes it end exactly at its full
        // distance.
        float k = _routineTime / 0.8f;
        if (k >= 1.0f) {
            k = 1.0f;
            _routine = CoinRoutine::Idle;
        }
        self->SetPosition(_startPoint + _spawnDirection * k);
        self->SetLocalScale(core::Vec3(k));
        break;
    }
    case CoinRoutine::Idle: {
        engine::SceneObject* plane = _magnet.Get();
        // Without a plane the coin stays where it is and keeps spinning.
        if (!plane) break;
        const core::Vec3 toPlane = plane->Position() - self->Position();
        const float d = glm::length(toPlane);
        if (d > 0.0f) {
            // Dividing by d cancels the length of toPlane, leaving a pull of magnetPower times 40
            // units per second. At distance 20 with power 0.5, p is 1 and the coin moves 20 units
            // per second.
            const float p = CoinsManager::Instance()
                                ? CoinsManager::Instance()->magnetPower.Evaluate(d) * 40.0f / d
                                : 0.0f;
            if (p >= 0.0f) self->SetPosition(self->Position() + toPlane * (p * t));
        }
        // Measured again after the pull, so a coin drawn close enough starts being consumed in
        // this same frame.
        const float distance = glm::length(plane->Position() - self->Position());
        if (distance > 300.0f) {
            engine::Destroy(*self);
        } else if (distance < CONSUME_DISTANCE) {
            _routine = CoinRoutine::Consuming;
            // Spawn left at least 0.8 in the timer, which would end Consuming on its first frame.
            _routineTime = 0.0f;
        }
        break;
    }
    case CoinRoutine::Consuming: {
        _routineTime += t;
        const float a = 1.0f - _routineTime / 0.4f;
        if (engine::SceneObject* plane = _magnet.Get()) {
            core::Vec3 offset = self->Position() - plane->Position();
            const float length = glm::length(offset);
            // The permitted distance shrinks to zero with a: after 0.2 seconds it is half of
            // CONSUME_DISTANCE. The coin thus closes in even while the plane moves, and one
            // already nearer keeps its offset.
            const float limit = CONSUME_DISTANCE * std::max(a, 0.0f);
            if (length > limit && length > 0.0f) offset *= limit / length;
            self->SetPosition(plane->Position() + offset);
        }
        // The last frame can overshoot, as 0.5 seconds makes a -0.25, so the scale stops at zero.
        // This runs without a plane too, so the coin then shrinks in place.
        self->SetLocalScale(core::Vec3(std::max(a, 0.0f)));
        if (_routineTime >= 0.4f) engine::Destroy(*self);
        break;
    }
    }
}

} // namespace Tarvok::Battle::Prototype
