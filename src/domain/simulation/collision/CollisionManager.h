#pragma once
// The collision world of a level: the registered enemies, allied objects, shots and
// triggers, one pass per update that deals the resulting damage, and area queries
// for explosions and weapons. Shapes live in the battle plane.
#include "core/Ref.h"
#include "domain/simulation/collision/ColliderProjection.h"
#include "domain/simulation/collision/GJK_Solver.h"
#include "domain/simulation/shots/Shot.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackCamera;
class Destroyable;
class DestroyableAllied;
class DestroyableEnemy;
class LevelBackend;
class Shot;
class Trigger;

enum class TriggerTargetType : int32_t { AlliedColliders = 1, EnemyCollider = 2 };

class CollisionManager {
public:
    using HitCallback = std::function<void(Shot*, Destroyable&)>;
    struct SPUIDSubscriber {
        int32_t Puid;
        int64_t Id;
        HitCallback Subscriber;
    };

    explicit CollisionManager(LevelBackend& level);

    void Update();
    void RegisterEnemy(DestroyableEnemy& enemy);
    void RemoveEnemy(DestroyableEnemy& enemy);
    void RegisterPlayer(DestroyableAllied& allied);
    void RemovePlayer(DestroyableAllied& allied);
    void RegisterAlliedShot(const core::Ref<Shot>& shot) { _alliedShots.push_back(shot); }
    void RegisterEnemyShot(const core::Ref<Shot>& shot) { _enemyShots.push_back(shot); }
    void RegisterTrigger(Trigger& trigger, TriggerTargetType type);
    void RemoveTrigger(Trigger& trigger, TriggerTargetType type);

    // Returns an id for unsubscribing.
    int64_t SubscribeOnHit(int32_t entityID, int32_t puid, HitCallback callback);
    void UnSubscribeOnHit(int32_t entityID, int64_t id);
    // The callbacks subscribed for the entity and emitter, in subscription order.
    std::vector<HitCallback> CheckSubscribers(int32_t entityID, int32_t puid) const;
    void CallSubscribers(int32_t entityID, int32_t puid, Shot* shot, Destroyable& target);

    void FindTargetsInRange(core::Vec2 position, float radius, std::vector<DestroyableEnemy*>& list);
    void GetEnemiesInArea(std::vector<DestroyableEnemy*>& buffer, const ColliderProjection& area);
    void GetAlliedsArea(std::vector<DestroyableAllied*>& buffer, const ColliderProjection& area);
    DestroyableEnemy* GetEnemyInArea(const ColliderProjection& area);
    DestroyableAllied* GetAllaiedInArea(const ColliderProjection& area);
    bool CheckColliderAndShot(const ColliderProjection& projection, Shot& shot);
    void KillAllEnemy();

    const std::vector<DestroyableEnemy*>& Enemies() const { return _enemies; }
    const std::vector<DestroyableAllied*>& Allied() const { return _allied; }
    size_t AlliedShotCount() const { return _alliedShots.size(); }
    size_t EnemyShotCount() const { return _enemyShots.size(); }
    GJK_Solver& Solver() { return _solver; }

private:
    void UpdateProjections();
    void CheckAlliedShots();
    void CheckEnemyShots();
    void CheckRams();
    void CheckTriggers(std::vector<Trigger*>& triggers, bool alliedTargets);
    bool Meets(Destroyable& target, const ColliderProjection& shape);
    void Prune();

    // The level it checks; the checks themselves read only the camera and the lists.
    [[maybe_unused]] LevelBackend* _level;
    BackCamera* _camera;
    RayProjection _ray;
    CircleProjection _circle;
    GJK_Solver _solver;
    std::vector<DestroyableEnemy*> _enemies;
    std::vector<DestroyableEnemy*> _rams;
    std::vector<DestroyableAllied*> _allied;
    std::vector<core::Ref<Shot>> _alliedShots;
    std::vector<core::Ref<Shot>> _enemyShots;
    std::unordered_map<int32_t, std::vector<SPUIDSubscriber>> _subscribers;
    int64_t _nextSubscriberId = 1;
    std::vector<Trigger*> _enemyTriggers;
    std::vector<Trigger*> _alliedTriggers;
    // Bounds of the allied shots, taken once per pass for the cheap rejection, one array
    // per edge so that the rejection runs over whole rows at once; and the rejection's
    // verdict per shot for the collider being tested.
    void AddShotBounds(const Shot& shot);
    void SetShotBounds(size_t index, const Shot& shot);
    void MarkShotsNear(float minX, float minY, float maxX, float maxY, size_t from, size_t to);
    std::vector<float> _shotMinX, _shotMinY, _shotMaxX, _shotMaxY;
    std::vector<int32_t> _shotNear;
    size_t _shotCount = 0;
};

} // namespace Tarvok::Battle::BackEnd
