/*
 * Holds spawn settings that other code reads to create entities. SpawnerView carries the shared
 * values and has no type number; the concrete spawners add one, and EnemyJetSpawner also adds a
 * speed and path segments.
 */
#pragma once
// Spawner views: what an entity spawns, how many and how often.
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/interact/BindingRecords.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

class SpawnerView : public ComponentView {
public:
    // An id, not a link: nothing here checks that such an entity exists, and it is empty until the
    // data sets it.
    std::string _spawnObject;
    int _count = 0;
    float _startDelay = 0.0f;
    float _interval = 0.0f;
    bool _isRoot = false;
    float _HPmodificator = 1.0f;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_spawnObject", &SpawnerView::_spawnObject),
        core::Field("_count", &SpawnerView::_count), core::Field("_startDelay", &SpawnerView::_startDelay),
        core::Field("_interval", &SpawnerView::_interval), core::Field("_isRoot", &SpawnerView::_isRoot),
        core::Field("_HPmodificator", &SpawnerView::_HPmodificator));
    // Returns a reference into the view, so copy the string if it must outlive the view.
    const std::string& SpawnEntityID() const { return _spawnObject; }
    int SpawnCount() const { return _count; }
};

class EnemyJetSpawner : public ViewOf<EnemyJetSpawner, SpawnerView> {
public:
    static constexpr int kComponentType = 20;
    float _speed = 10.0f;
    std::vector<TrajectorySegmentData> _segments;
    // Starts from SpawnerView::kFields so that the id, count and timing stay listed.
    static constexpr auto kFields =
        core::Extend(SpawnerView::kFields, core::Field("_speed", &EnemyJetSpawner::_speed),
                     core::Field("_segments", &EnemyJetSpawner::_segments));
};

class AgentSpawner : public ViewOf<AgentSpawner, SpawnerView> {
public:
    static constexpr int kComponentType = 22;
};

class HelperSpawner : public ViewOf<HelperSpawner, SpawnerView> {
public:
    static constexpr int kComponentType = 23;
};

} // namespace Tarvok::Battle::FrontEnd
