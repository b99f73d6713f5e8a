/*
 * Builds a level's objects ahead of play from the "LevelQueue" part of its document and notes
 * under each second the ids due then. The pool owns the objects while the schedule holds ids only,
 * so a reader of the schedule finds an object through the pool.
 */
#include "apart/netcore/core/BaseCoreClass.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Tarvok::Core::Battle {

std::string VectorText(core::Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

void BaseCoreClass::PreCacheLevel(const core::Json& levelData, bool LevelRoot, bool visualize) {
    const core::Json* queue = levelData.Find("LevelQueue");
    if (!queue || !queue->IsObject()) return;
    for (const core::JsonMember& second : queue->Members()) {
        const int at = std::stoi(second.key);
        for (const core::JsonMember& entry : second.value.Members()) {
            std::shared_ptr<ABaseGameObject> object;
            try {
                const auto id = static_cast<uint16_t>(std::stoul(entry.key));
                object = LevelBuilderFabric::CreateObjectInstance(id, entry.value, inactiveObjecPool,
                                                                  visualize, links);
                auto pooled = inactiveObjecPool.find(id);
                // An id is scheduled only when the object just built is the one the pool holds
                // under it; a build that gave nothing, or left another object there, is passed
                // over without an error.
                if (!object || pooled == inactiveObjecPool.end() || pooled->second != object) continue;
                LevelCache[at].push_back(id);
                object->ActivationTime = static_cast<float>(at);
            } catch (const std::exception& e) {
                throw std::runtime_error("LevelQueue second " + second.key + ", object " + entry.key + ": " +
                                         e.what());
            }
            // The client's scene-object callback hangs new objects under the root already.
            (void)LevelRoot;
        }
    }
}

} // namespace Tarvok::Core::Battle
