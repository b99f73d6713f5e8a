/*
 * Keeps scene objects in one pool per prefab, so that they can be switched off and handed out
 * again instead of being built anew. GetInstanceByPrefab looks for a free object and falls back to
 * AddInstanceToPool, which instantiates one and records it with its initializers. An object that
 * is alive but inactive counts as free, so a user gives it back simply by deactivating it.
 */
#include "battle/view/pools/InstanceManager.h"

#include "battle/view/pools/PoolInterfaces.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
constexpr const char* kEffectLibraryPath = "data/EffectsPrefabsLibrary";

core::Weak<InstanceManager> gInstance;
core::ResetHook gReset([] { gInstance = nullptr; });

bool Free(const engine::SceneObject* object) { return object && object->IsAlive() && !object->ActiveSelf(); }
} // namespace

InstanceManager::InstanceManager() {
    gInstance = this;
    _effectPrefabsList = Authoring::EffectPrefabs::Load(kEffectLibraryPath);
}

InstanceManager* InstanceManager::Instance() { return gInstance.Get(); }

engine::Template* InstanceManager::GetEffectPref(int id) const {
    return _effectPrefabsList.GetEffectPrefab(id);
}

void InstanceManager::AddNewPool(const core::Ref<engine::Template>& prefab, int minCount) {
    if (!prefab) return;
    auto found = _cache.find(prefab.Get());
    // minCount is honoured in full only when the pool is created: a later call with 5 adds
    // nothing.
    if (found == _cache.end()) {
        // The entry must exist before the loop, since AddInstanceToPool calls back here with a
        // count of 0 when it finds none.
        Pool& pool = _cache[prefab.Get()];
        pool.Prefab = prefab;
        pool.Instances.reserve(kPoolRoom);
        for (int i = 0; i < minCount; ++i)
            AddInstanceToPool(prefab);
        return;
    }
    // Many users asking for one instance each end with at most three.
    if (minCount == 1 && found->second.Instances.size() <= 2) AddInstanceToPool(prefab);
}

engine::SceneObject* InstanceManager::AddInstanceToPool(const core::Ref<engine::Template>& prefab) {
    if (!prefab) return nullptr;
    if (!_cache.count(prefab.Get())) AddNewPool(prefab, 0);
    core::Ref<engine::SceneObject> instance = engine::Instantiate(*prefab);
    ++_instantiations;
    PooledInstance entry{instance.Get(), {}};
    // Each interface pointer is stored beside its component, which Reset checks before it uses the
    // pointer.
    for (IInstanceInitializer* init : instance->GetComponentsInChildren<IInstanceInitializer>(true))
        if (auto* component = dynamic_cast<engine::Component*>(init))
            entry.Initializers.emplace_back(component, init);
    Reset(entry, true);
    _cache[prefab.Get()].Instances.push_back(std::move(entry));
    return instance.Get();
}

engine::SceneObject* InstanceManager::GetInstanceByPrefab(const core::Ref<engine::Template>& prefab) {
    if (!prefab) return nullptr;
    auto found = _cache.find(prefab.Get());
    if (found != _cache.end()) {
        Pool& pool = found->second;
        const size_t count = pool.Instances.size();
        // The search starts after the last object handed out and wraps: with 3 entries and Cursor
        // 3 it tries 0, 1, 2. An empty pool skips the loop, so there is no modulo by zero.
        for (size_t step = 0; step < count; ++step) {
            const size_t index = (pool.Cursor + step) % count;
            engine::SceneObject* instance = pool.Instances[index].Object.Get();
            if (!Free(instance)) continue;
            pool.Cursor = index + 1;
            Reset(pool.Instances[index], false);
            return instance;
        }
    }
    engine::SceneObject* instance = AddInstanceToPool(prefab);
    // The new entry is the last one. It has just had FirstStart and was left inactive; this second
    // Reset runs Restore and activates it, as for a reused object.
    Reset(_cache[prefab.Get()].Instances.back(), false);
    return instance;
}

// Does what Reset does for an object given directly, finding its initializers anew on each call
// instead of using a stored list.
void InstanceManager::ActivateInstance(engine::SceneObject& instance, bool firstStart) {
    for (IInstanceInitializer* init : instance.GetComponentsInChildren<IInstanceInitializer>(true)) {
        if (firstStart)
            init->FirstStart();
        else
            init->Restore();
    }
    instance.SetActive(!firstStart);
}

void InstanceManager::Reset(PooledInstance& instance, bool firstStart) {
    for (const auto& [weak, init] : instance.Initializers) {
        if (!weak) continue;
        if (firstStart)
            init->FirstStart();
        else
            init->Restore();
    }
    if (engine::SceneObject* object = instance.Object.Get()) object->SetActive(!firstStart);
}

size_t InstanceManager::PoolSize(const engine::Template* prefab) const {
    auto found = _cache.find(prefab);
    return found == _cache.end() ? 0 : found->second.Instances.size();
}

} // namespace Tarvok::Battle::FrontEnd
