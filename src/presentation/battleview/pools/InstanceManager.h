#pragma once
// Per-template pools of scene objects: a hidden instance is free, a shown one is in
// use, so each template is instantiated only as often as the most copies it needed
// at once. Views ask for their templates ahead of time; pooled objects reset
// themselves through IInstanceInitializer. It also holds the effect library, which
// gives the template of a view added at run time by its component type id.
#include "core/Ref.h"
#include "domain/authoring/EffectPrefabs.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Component;
class SceneObject;
class Template;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class InstanceManager : public core::Object {
public:
    static constexpr int kPoolRoom = 30;

    // Loads the effect library and becomes the current manager.
    InstanceManager();
    static InstanceManager* Instance();

    engine::Template* GetEffectPref(int id) const;
    void AddNewPool(const core::Ref<engine::Template>& prefab, int minCount);
    engine::SceneObject* AddInstanceToPool(const core::Ref<engine::Template>& prefab);
    // A shown, reset instance; the caller places it and hides it to free it.
    engine::SceneObject* GetInstanceByPrefab(const core::Ref<engine::Template>& prefab);
    static void ActivateInstance(engine::SceneObject& instance, bool firstStart);

    // Instances made so far for a template, dead ones included.
    size_t PoolSize(const engine::Template* prefab) const;
    // Every instantiation the pools have made.
    int Instantiations() const { return _instantiations; }

private:
    // One instance and its reset steps, gathered once when it is made.
    struct PooledInstance {
        core::Weak<engine::SceneObject> Object;
        // The component keeps the step alive; the step is its interface, cast once.
        std::vector<std::pair<core::Weak<engine::Component>, IInstanceInitializer*>> Initializers;
    };
    // The instances of one template in creation order. Each instance tells the pool
    // when it is hidden or shown, so the free ones are kept as bits by pool index and
    // the first free one is found without walking the instances in use.
    class Pool : public engine::ActiveSelfWatcher {
    public:
        core::Ref<engine::Template> Prefab;
        std::vector<PooledInstance> Instances;

        void Add(PooledInstance instance);
        // The first instance in pool order that still exists and is hidden, or none.
        PooledInstance* FirstFree();
        void ActiveSelfChanged(uint32_t index, bool active) override { Mark(index, !active); }

    private:
        void Mark(size_t index, bool free);

        std::vector<uint64_t> _free;
        // No word before this one has a bit set.
        size_t _firstWord = 0;
    };
    static void Reset(PooledInstance& instance, bool firstStart);

    std::unordered_map<const engine::Template*, core::Ref<Pool>> _cache;
    Authoring::EffectPrefabs _effectPrefabsList;
    int _instantiations = 0;
};

} // namespace Tarvok::Battle::FrontEnd
