/*
 * Runs the collision pass of the battle plane: it refreshes the collider shapes, then tests allied
 * shots, enemy shots, rams and triggers in that order. Allied shots go through a bounding-box
 * filter, four at a time, before the exact solver test. Hits reach the targets directly and then
 * the subscribers, looked up by entity and emitter. Since hits and callbacks can change the lists,
 * removal from the target lists only nulls an entry, the walks go by index, and Prune closes the
 * gaps at the start and end of Update. Area queries reuse the shapes left by the last refresh.
 */
#include "domain/simulation/collision/CollisionManager.h"

#include "core/Log.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/collision/BackCollider.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/shots/Shot.h"
#include "domain/simulation/triggers/Trigger.h"

#include <algorithm>
#include <cstring>

namespace Tarvok::Battle::BackEnd {

namespace {

struct Box {
    float minX, minY, maxX, maxY;
};

// Four support queries give the box of any convex shape. A circle at (5, 5) with radius 2 yields
// 3, 3, 7, 7. The y here is the plane's second axis, which is world z.
Box BoundsOf(const ColliderProjection& shape) {
    return Box{shape.GetSupportPoint({-1.0f, 0.0f}).x, shape.GetSupportPoint({0.0f, -1.0f}).y,
               shape.GetSupportPoint({1.0f, 0.0f}).x, shape.GetSupportPoint({0.0f, 1.0f}).y};
}

bool Overlap(const Box& a, const Box& b) {
    // Touching edges count as overlap, so the filter does not drop a pair that just meets.
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

template <class T>
void Compact(std::vector<T*>& list) {
    std::erase(list, nullptr);
}

template <class T>
void NullOut(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    // Clears the first match only, which is enough as long as each item is registered once.
    if (it != list.end()) *it = nullptr;
}

} // namespace

CollisionManager::CollisionManager(LevelBackend& level)
    : _level(&level)
    , _camera(&level.Camera()) {
    _enemies.reserve(50);
    _allied.reserve(50);
    _alliedShots.reserve(150);
    for (auto* edge : {&_shotMinX, &_shotMinY, &_shotMaxX, &_shotMaxY})
        edge->reserve(150);
    _shotNear.reserve(150);
    _enemyShots.reserve(300);
}

// An enemy without colliders is logged and left out. The lists hold plain pointers, so an enemy
// must be removed before it is destroyed. IsRamm is read here alone; changing it later does not
// move the enemy into or out of _rams.
void CollisionManager::RegisterEnemy(DestroyableEnemy& enemy) {
    if (enemy.Colliders().empty()) {
        core::Log::Message("Enemy Colliders is null!");
        return;
    }
    _enemies.push_back(&enemy);
    if (enemy.IsRamm) _rams.push_back(&enemy);
}

// Removal leaves a gap that the next compaction closes, so that a kill inside a walk
// never shifts the entries being walked.
void CollisionManager::RemoveEnemy(DestroyableEnemy& enemy) {
    NullOut(_enemies, &enemy);
    NullOut(_rams, &enemy);
}

void CollisionManager::RegisterPlayer(DestroyableAllied& allied) {
    if (allied.Colliders().empty()) {
        core::Log::Message("Player Colliders is null!");
        return;
    }
    _allied.push_back(&allied);
}

// Leaves a gap as RemoveEnemy does, so code that walks _allied has to skip null entries.
void CollisionManager::RemovePlayer(DestroyableAllied& allied) { NullOut(_allied, &allied); }

// The type names the colliders the trigger reacts to and selects the list. RemoveTrigger needs the
// same type, since it searches that one list and does nothing if the trigger is not there.
void CollisionManager::RegisterTrigger(Trigger& trigger, TriggerTargetType type) {
    if (type == TriggerTargetType::EnemyCollider) {
        _enemyTriggers.push_back(&trigger);
    } else if (type == TriggerTargetType::AlliedColliders) {
        _alliedTriggers.push_back(&trigger);
    } else {
        throw std::runtime_error("unknown trigger type " + std::to_string(static_cast<int32_t>(type)));
    }
}

void CollisionManager::RemoveTrigger(Trigger& trigger, TriggerTargetType type) {
    if (type == TriggerTargetType::EnemyCollider) {
        NullOut(_enemyTriggers, &trigger);
    } else if (type == TriggerTargetType::AlliedColliders) {
        NullOut(_alliedTriggers, &trigger);
    } else {
        throw std::runtime_error("unknown trigger type");
    }
}

int64_t CollisionManager::SubscribeOnHit(int32_t entityID, int32_t puid, HitCallback callback) {
    // Ids come from one counter for all entities, so the returned id is unique, but unsubscribing
    // also needs the entity id to find the right list.
    const int64_t id = _nextSubscriberId++;
    _subscribers[entityID].push_back(SPUIDSubscriber{puid, id, std::move(callback)});
    return id;
}

void CollisionManager::UnSubscribeOnHit(int32_t entityID, int64_t id) {
    auto it = _subscribers.find(entityID);
    // Unknown entities and ids are ignored, so unsubscribing twice does no harm. An emptied list
    // stays in the map, which is why CallSubscribers also tests for an empty one.
    if (it == _subscribers.end()) return;
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [&](const SPUIDSubscriber& s) { return s.Id == id; });
    if (found != list.end()) list.erase(found);
}

std::vector<CollisionManager::HitCallback> CollisionManager::CheckSubscribers(int32_t entityID,
                                                                              int32_t puid) const {
    std::vector<HitCallback> calls;
    auto it = _subscribers.find(entityID);
    if (it == _subscribers.end()) return calls;
    // An entity can have several emitters, so only the callbacks registered for this puid are
    // copied.
    for (const auto& s : it->second)
        if (s.Puid == puid) calls.push_back(s.Subscriber);
    return calls;
}

void CollisionManager::CallSubscribers(int32_t entityID, int32_t puid, Shot* shot, Destroyable& target) {
    auto it = _subscribers.find(entityID);
    if (it == _subscribers.end() || it->second.empty()) return;
    // Copied first: a callback may subscribe or unsubscribe.
    for (auto& call : CheckSubscribers(entityID, puid))
        call(shot, target);
}

// Has to run before the checks, which read the shapes as they stand. Inactive objects are skipped
// and keep their old shapes, so code that uses a projection must test IsActive first.
void CollisionManager::UpdateProjections() {
    for (DestroyableEnemy* enemy : _enemies) {
        if (!enemy || !enemy->IsActive()) continue;
        for (BackCollider* c : enemy->Colliders())
            c->UpdateProjection(*_camera);
    }
    for (DestroyableAllied* allied : _allied) {
        if (!allied || !allied->IsActive()) continue;
        for (BackCollider* c : allied->Colliders())
            c->UpdateProjection(*_camera);
    }
    for (auto* list : {&_enemyTriggers, &_alliedTriggers}) {
        for (Trigger* t : *list) {
            if (!t || !t->IsActive()) continue;
            for (BackCollider* c : t->Colliders())
                c->UpdateProjection(*_camera);
        }
    }
}

bool CollisionManager::CheckColliderAndShot(const ColliderProjection& projection, Shot& shot) {
    const core::Vec2 p = shot.Position;
    const core::Vec2 d = shot.Direction();
    switch (shot.ColliderType) {
    case ShotColliderType::Point:
        return _solver.CheckContains(projection, p);
    case ShotColliderType::RayShort:
        // The ray reaches two lengths of the direction to both sides. At position (10, 0) with
        // direction (1, 0) it covers x 8 to 12; RayLong covers 5 to 15.
        _ray.Set(p - d * 2.0f, p + d * 2.0f);
        return _solver.CheckCollisionExist(projection, _ray);
    case ShotColliderType::RayLong:
        _ray.Set(p - d * 5.0f, p + d * 5.0f);
        return _solver.CheckCollisionExist(projection, _ray);
    case ShotColliderType::RayDirect: {
        // This kind covers the gap to the next shot of its chain, so the last shot, or one whose
        // successor is removed, hits nothing.
        Shot* next = shot.NextShot.Get();
        if (!next || next->Removed) return false;
        _ray.Set(next->Position, p);
        return _solver.CheckCollisionExist(projection, _ray);
    }
    case ShotColliderType::Circle: {
        _circle.Set(p, shot.ColliderScale);
        if (!_solver.CheckCollisionExist(projection, _circle)) return false;
        // Moves the previous shot of the chain to the contact point. The test therefore has a side
        // effect, and CheckAlliedShots must measure its boxes again after such a hit.
        if (Shot* prev = shot.PrevShot.Get()) prev->ForcedSetPosition(_solver.LastColliderPoint);
        return true;
    }
    default:
        throw std::runtime_error("Unkonwo shot collider type " +
                                 std::to_string(static_cast<int32_t>(shot.ColliderType)));
    }
}

namespace {
// The area a shot's test can reach, for the cheap rejection ahead of the exact test.
Box ShotBounds(const Shot& shot) {
    // Both corners start at the position, which leaves a point shot with a box of zero size. The
    // reaches of 2 and 5 must match those in CheckColliderAndShot, or the filter would drop real
    // hits.
    core::Vec2 a = shot.Position;
    core::Vec2 b = shot.Position;
    const core::Vec2 d = shot.Direction();
    float pad = 0.0f;
    switch (shot.ColliderType) {
    case ShotColliderType::RayShort:
        a -= d * 2.0f;
        b += d * 2.0f;
        break;
    case ShotColliderType::RayLong:
        a -= d * 5.0f;
        b += d * 5.0f;
        break;
    case ShotColliderType::RayDirect:
        // Without a next shot the box stays a point, and the exact test then reports no hit.
        if (Shot* next = shot.NextShot.Get()) b = next->Position;
        break;
    case ShotColliderType::Circle:
        pad = shot.ColliderScale;
        break;
    case ShotColliderType::Rect:
        return Box{-1e30f, -1e30f, 1e30f, 1e30f};
    default:
        break;
    }
    return Box{std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad, std::max(a.x, b.x) + pad,
               std::max(a.y, b.y) + pad};
}
} // namespace

void CollisionManager::AddShotBounds(const Shot& shot) {
    const size_t at = _shotCount++;
    // The array sizes are multiples of four, so this holds only when the new index equals the old
    // size. The fifth shot has index 4 and grows the arrays to 8, leaving places 5 to 7 as
    // padding.
    if (_shotMinX.size() < _shotCount) {
        // Grow by a whole group; the spare places hold boxes that meet nothing.
        for (auto* edge : {&_shotMinX, &_shotMinY})
            edge->resize(at + 4, 1e30f);
        for (auto* edge : {&_shotMaxX, &_shotMaxY})
            edge->resize(at + 4, -1e30f);
        _shotNear.resize(at + 4, 0);
    }
    SetShotBounds(at, shot);
}

void CollisionManager::SetShotBounds(size_t index, const Shot& shot) {
    const Box b = ShotBounds(shot);
    _shotMinX[index] = b.minX;
    _shotMinY[index] = b.minY;
    _shotMaxX[index] = b.maxX;
    _shotMaxY[index] = b.maxY;
}

// Four shots at a time in the vector unit; the edge arrays are padded to whole groups.
void CollisionManager::MarkShotsNear(float minX, float minY, float maxX, float maxY, size_t from, size_t to) {
    using Floats = float __attribute__((vector_size(16)));
    using Ints = int32_t __attribute__((vector_size(16)));
    // Repeats each edge of the box in all four lanes, so that one comparison serves four shots.
    const Floats boxMinX = {minX, minX, minX, minX};
    const Floats boxMinY = {minY, minY, minY, minY};
    const Floats boxMaxX = {maxX, maxX, maxX, maxX};
    const Floats boxMaxY = {maxY, maxY, maxY, maxY};
    // Rounds down to the start of a group: from 6 begins at 4. Shots 4 and 5 are marked again
    // against the same box, which changes nothing. The last group may reach past to, which the
    // padding allows.
    for (size_t i = from & ~size_t{3}; i < to; i += 4) {
        Floats sMinX, sMinY, sMaxX, sMaxY;
        // Copied with memcpy because the vector's data need not be aligned for a direct vector
        // load.
        std::memcpy(&sMinX, _shotMinX.data() + i, sizeof sMinX);
        std::memcpy(&sMinY, _shotMinY.data() + i, sizeof sMinY);
        std::memcpy(&sMaxX, _shotMaxX.data() + i, sizeof sMaxX);
        std::memcpy(&sMaxY, _shotMaxY.data() + i, sizeof sMaxY);
        // Each comparison fills its lane with ones or zeros, so a lane ends up nonzero only if all
        // four tests hold. It is the same inclusive test as Overlap. Padding has a minimum of 1e30
        // and stays zero.
        const Ints near = (sMinX <= boxMaxX) & (boxMinX <= sMaxX) & (sMinY <= boxMaxY) & (boxMinY <= sMaxY);
        std::memcpy(_shotNear.data() + i, &near, sizeof near);
    }
}

void CollisionManager::CheckAlliedShots() {
    // Clearing the arrays makes the next resize write the padding values afresh, so no box of the
    // last pass survives in a spare place. The capacity is kept.
    _shotCount = 0;
    for (auto* edge : {&_shotMinX, &_shotMinY, &_shotMaxX, &_shotMaxY})
        edge->clear();
    _shotNear.clear();
    for (const auto& shot : _alliedShots)
        AddShotBounds(*shot);
    for (size_t e = 0; e < _enemies.size(); ++e) {
        DestroyableEnemy* enemy = _enemies[e];
        if (!enemy || !enemy->IsActive()) continue;
        for (BackCollider* collider : enemy->Colliders()) {
            const ColliderProjection& shape = collider->GetProjection();
            const Box box = BoundsOf(shape);
            // Marks are valid for one collider's box, so all shots are marked again for each
            // collider.
            MarkShotsNear(box.minX, box.minY, box.maxX, box.maxY, 0, _shotCount);
            size_t s = 0;
            // Stops as soon as the enemy is no longer active, so the remaining shots pass on to
            // other targets.
            while (s < _alliedShots.size() && enemy->IsActive()) {
                // Shots added during the pass (ricochets, splits) are measured when reached.
                if (_shotCount < _alliedShots.size()) {
                    const size_t from = _shotCount;
                    for (size_t added = from; added < _alliedShots.size(); ++added)
                        AddShotBounds(*_alliedShots[added]);
                    MarkShotsNear(box.minX, box.minY, box.maxX, box.maxY, from, _shotCount);
                }
                // Skip the rejected shots two at a time.
                const int32_t* near = _shotNear.data();
                const size_t end = _shotCount;
                while (s + 2 <= end) {
                    uint64_t pair;
                    std::memcpy(&pair, near + s, sizeof pair);
                    // Two 32-bit marks read as one 64-bit value are zero only if both shots were
                    // rejected. With marks 0, 0, 0, -1 the first pair is skipped, the second stops
                    // here, and the loop below steps on to index 3. It also handles an odd last
                    // shot.
                    if (pair) break;
                    s += 2;
                }
                while (s < end && !near[s])
                    ++s;
                // Here end equals the list size, so going back to the loop condition ends the
                // walk.
                if (s >= end) continue;
                // Refers to the shot itself and not to its place in the vector, so it stays valid
                // if a hit adds shots. Removed shots stay in the list until Prune.
                Shot& shot = *_alliedShots[s++];
                // A shot that survives its hit does not hurt the same enemy again, through another
                // collider or in a later update, while that enemy is its last contact.
                if (shot.Removed || shot.LastContack == enemy) continue;
                if (!CheckColliderAndShot(shape, shot)) continue;
                shot.SetLastContack(enemy);
                // Comes before Hit so that the shot is given the hit points as they were before
                // this damage.
                shot.HitObject(enemy->Hp);
                enemy->Hit(shot.SpawnData.Damage, &shot);
                CallSubscribers(shot.SpawnData.EntityID, shot.SpawnData.EmitterPuid, &shot, *enemy);
                // A circle hit pulls the previous shot of its chain onto the contact point;
                // what depends on that shot is measured again, so no hit is rejected.
                if (shot.ColliderType == ShotColliderType::Circle && shot.PrevShot.Get()) {
                    // Covers the shots measured so far; those added by this hit are measured at
                    // the top of the next round.
                    for (size_t i = 0; i < _shotCount; ++i)
                        SetShotBounds(i, *_alliedShots[i]);
                    MarkShotsNear(box.minX, box.minY, box.maxX, box.maxY, 0, _shotCount);
                }
            }
        }
    }
}

void CollisionManager::CheckEnemyShots() {
    // Walks by index because a hit may add enemy shots, which would invalidate iterators.
    for (size_t s = 0; s < _enemyShots.size(); ++s) {
        Shot& shot = *_enemyShots[s];
        if (shot.Removed) continue;
        const Box shotBox = ShotBounds(shot);
        // The break below leaves only this target's colliders. A shot that is not marked Removed
        // by its hit goes on to the next allied target, but hits each at most once per pass.
        for (size_t a = 0; a < _allied.size() && !shot.Removed; ++a) {
            DestroyableAllied* allied = _allied[a];
            if (!allied || !allied->IsActive()) continue;
            for (BackCollider* collider : allied->Colliders()) {
                const ColliderProjection& shape = collider->GetProjection();
                // The cheap box test comes first, so that most misses do not reach the solver.
                if (shot.ColliderType != ShotColliderType::Rect && !Overlap(BoundsOf(shape), shotBox))
                    continue;
                if (!CheckColliderAndShot(shape, shot)) continue;
                // Passes a fixed amount where the allied pass gives the enemy's Hp, so what the
                // shot does here does not depend on the target's hit points.
                shot.HitObject(100000);
                allied->Hit(shot.SpawnData.Damage, &shot);
                CallSubscribers(shot.SpawnData.EntityID, shot.SpawnData.EmitterPuid, &shot, *allied);
                // A spent shot hits nothing more.
                break;
            }
        }
    }
}

void CollisionManager::CheckRams() {
    for (size_t r = 0; r < _rams.size(); ++r) {
        DestroyableEnemy* ram = _rams[r];
        if (!ram || !ram->IsActive()) continue;
        // Tests every collider of the ram against every collider of each allied target. Both sides
        // are checked for activity again before each pair, since an earlier pair may have ended
        // either of them.
        for (BackCollider* rc : ram->Colliders()) {
            for (size_t a = 0; a < _allied.size(); ++a) {
                DestroyableAllied* allied = _allied[a];
                if (!allied || !allied->IsActive()) continue;
                for (BackCollider* ac : allied->Colliders()) {
                    // A ram destroyed by an earlier pair deals nothing more.
                    if (!ram->IsActive() || !allied->IsActive()) break;
                    if (!_solver.CheckCollisionExist(rc->GetProjection(), ac->GetProjection())) continue;
                    // Saved before the ram is hit, because HitFrom may change Hp. A ram with 40
                    // left takes 41, more than it has, and the allied target takes 40 with the
                    // ram's id as the source.
                    const int32_t h = ram->Hp;
                    ram->HitFrom(h + 1, -1);
                    allied->HitFrom(h, ram->OwnerEntity().UniqID());
                }
            }
        }
    }
}

// One meeting pair is enough, and a target without colliders meets nothing. The target's shapes
// are used as they stand, so activity has to be checked by the caller.
bool CollisionManager::Meets(Destroyable& target, const ColliderProjection& shape) {
    for (BackCollider* c : target.Colliders())
        if (_solver.CheckCollisionExist(shape, c->GetProjection())) return true;
    return false;
}

void CollisionManager::CheckTriggers(std::vector<Trigger*>& triggers, bool alliedTargets) {
    for (size_t t = 0; t < triggers.size(); ++t) {
        Trigger* trigger = triggers[t];
        if (!trigger || !trigger->IsActive()) continue;
        for (BackCollider* tc : trigger->Colliders()) {
            const ColliderProjection& shape = tc->GetProjection();
            // Read once per trigger collider, so targets registered by a callback are not looked
            // at in this round. Removal does not shrink the lists, so the count stays within
            // bounds.
            const size_t count = alliedTargets ? _allied.size() : _enemies.size();
            for (size_t i = 0; i < count; ++i) {
                Destroyable* target = alliedTargets ? static_cast<Destroyable*>(_allied[i]) : _enemies[i];
                // The trigger is tested again for each target because CheckOver or a callback may
                // have switched it off.
                if (!target || !target->IsActive() || !trigger->IsActive()) continue;
                if (!Meets(*target, shape)) continue;
                // Called for every trigger collider that meets the target, so one target can be
                // reported more than once per pass. Subscribers are called only when it returns
                // true.
                const bool entered = trigger->CheckOver(*target);
                if (entered && trigger->CallsHitSubscribers()) {
                    // No shot is involved, so callbacks get a null shot and must allow for it.
                    // They are found under the owner's InstanceID, where shots use their EntityID.
                    CallSubscribers(trigger->OwnerEntity().InstanceID, trigger->SubscriberPuid(), nullptr,
                                    *target);
                }
            }
        }
        // Runs after the entry checks. The function handed over answers true while the entry still
        // meets at least one of the trigger's colliders, so moving from one collider to another
        // does not count as leaving.
        trigger->CheckEntriesOut([&](Destroyable& entry) {
            for (BackCollider* tc : trigger->Colliders())
                if (Meets(entry, tc->GetProjection())) return true;
            return false;
        });
    }
}

// Shifts entries, so it must not run inside a walk over these lists. The order of what remains is
// kept, and dropping a shot gives up this list's reference to it.
void CollisionManager::Prune() {
    Compact(_enemies);
    Compact(_rams);
    Compact(_allied);
    Compact(_enemyTriggers);
    Compact(_alliedTriggers);
    std::erase_if(_alliedShots, [](const core::Ref<Shot>& s) { return s->Removed; });
    std::erase_if(_enemyShots, [](const core::Ref<Shot>& s) { return s->Removed; });
}

void CollisionManager::Update() {
    // Closes the gaps left since the last update before any shape is refreshed. Allied shots are
    // tested before rams, so a ram no longer active after them does not strike. The second Prune
    // clears what this pass removed.
    Prune();
    UpdateProjections();
    CheckAlliedShots();
    CheckEnemyShots();
    CheckRams();
    CheckTriggers(_alliedTriggers, true);
    CheckTriggers(_enemyTriggers, false);
    Prune();
}

void CollisionManager::FindTargetsInRange(core::Vec2 position, float radius,
                                          std::vector<DestroyableEnemy*>& list) {
    // Replaces the old content of the list, unlike GetEnemiesInArea, which appends. An enemy can
    // appear several times, as described there.
    list.clear();
    CircleProjection circle;
    circle.Set(position, radius);
    GetEnemiesInArea(list, circle);
}

void CollisionManager::GetEnemiesInArea(std::vector<DestroyableEnemy*>& buffer,
                                        const ColliderProjection& area) {
    // Adds one entry for each collider that meets the area, so an enemy with three such colliders
    // appears three times. Callers that need each enemy once must drop the repeats.
    for (size_t i = 0; i < _enemies.size(); ++i) {
        DestroyableEnemy* enemy = _enemies[i];
        if (!enemy || !enemy->IsActive()) continue;
        for (BackCollider* c : enemy->Colliders())
            if (_solver.CheckCollisionExist(area, c->GetProjection())) buffer.push_back(enemy);
    }
}

void CollisionManager::GetAlliedsArea(std::vector<DestroyableAllied*>& buffer,
                                      const ColliderProjection& area) {
    // Appends like GetEnemiesInArea, with one entry per meeting collider.
    for (size_t i = 0; i < _allied.size(); ++i) {
        DestroyableAllied* allied = _allied[i];
        if (!allied || !allied->IsActive()) continue;
        for (BackCollider* c : allied->Colliders())
            if (_solver.CheckCollisionExist(area, c->GetProjection())) buffer.push_back(allied);
    }
}

DestroyableEnemy* CollisionManager::GetEnemyInArea(const ColliderProjection& area) {
    // Gives the first match in order of registration, which need not be the nearest, or null if
    // there is none.
    for (DestroyableEnemy* enemy : _enemies)
        if (enemy && enemy->IsActive() && Meets(*enemy, area)) return enemy;
    return nullptr;
}

DestroyableAllied* CollisionManager::GetAllaiedInArea(const ColliderProjection& area) {
    // The same first-match rule applies to the allied targets.
    for (DestroyableAllied* allied : _allied)
        if (allied && allied->IsActive() && Meets(*allied, area)) return allied;
    return nullptr;
}

void CollisionManager::KillAllEnemy() {
    // Goes through HitFrom like other damage instead of emptying the list. The entry is read again
    // at each step, because one hit may remove or register other enemies.
    for (size_t i = 0; i < _enemies.size(); ++i)
        if (_enemies[i] && _enemies[i]->IsActive()) _enemies[i]->HitFrom(99999, -1);
}

} // namespace Tarvok::Battle::BackEnd
