#pragma once
// What both cores share: a level's objects built in advance into a pool keyed by
// object id, and a schedule of the ids each whole second of scroll brings in.
#include "apart/netcore/world/LevelBuilderFabric.h"

#include <map>
#include <vector>

namespace Tarvok::Core::Battle {

class BaseCoreClass {
public:
    virtual ~BaseCoreClass() = default;

    // Builds every object of the document's "LevelQueue" into the pool and schedules
    // it; with a root, built scene objects hang under it. A build that fails throws
    // std::runtime_error naming the second and the object.
    virtual void PreCacheLevel(const core::Json& levelData, bool LevelRoot, bool visualize);

    const ObjectPool& Pool() const { return inactiveObjecPool; }
    const std::map<int, std::vector<uint16_t>>& Schedule() const { return LevelCache; }

protected:
    ObjectPool inactiveObjecPool;
    std::map<int, std::vector<uint16_t>> LevelCache;
    BuildLinks links;
};

// The "(x, y, z)" text of placement records.
std::string VectorText(core::Vec3 v);

} // namespace Tarvok::Core::Battle
