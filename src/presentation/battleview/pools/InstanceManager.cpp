/*
 * Hands out scene objects from one pool per template and makes a new one only when no hidden one
 * is left. Showing or hiding an instance is the whole protocol of taking and returning it: the
 * object reports the change to its Pool, which keeps a bit for each free index. New instances go
 * through FirstStart and stay hidden, while handed out ones go through Restore and are then shown.
 */
#include "presentation/battleview/pools/InstanceManager.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/effects/SoundLevelEqualizer.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <algorithm>
#include <bit>

namespace Tarvok::Battle::FrontEnd {

namespace {
constexpr const char* kEffectLibraryPath = "data/EffectsPrefabsLibrary";

// Held weakly, so this pointer does not keep a manager alive; constructing another manager
// replaces it.
core::Weak<InstanceManager> gInstance;
core::ResetHook gReset([] { gInstance = nullptr; });

// Looks at the object's own flag, so an instance hidden only through its parent still counts as in
// use.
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

void InstanceManager::Pool::Add(PooledInstance instance) {
    const size_t index = Instances.size();
    if (engine::SceneObject* object = instance.Object.Get()) {
        // The index is the slot filled just below. Instances are never taken out of the vector, so
        // it stays right for every later report from this object.
        object->WatchActiveSelf(this, static_cast<uint32_t>(index));
        Instances.push_back(std::move(instance));
        Mark(index, !object->ActiveSelf());
        return;
    }
    Instances.push_back(std::move(instance));
}

// Index 70, for example, is bit 6 of word 1. The bit words grow on demand.
void InstanceManager::Pool::Mark(size_t index, bool free) {
    const size_t word = index / 64;
    const uint64_t bit = uint64_t{1} << (index % 64);
    if (word >= _free.size()) _free.resize(word + 1, 0);
    if (free) {
        _free[word] |= bit;
        // A freed instance may lie before the point the search had reached, so the start moves
        // back to keep every set bit at or after _firstWord.
        _firstWord = std::min(_firstWord, word);
    } else {
        _free[word] &= ~bit;
    }
}

// Takes the lowest set bit, so earlier instances are reused first. The bit is not cleared on
// success; that happens when the caller shows the instance, and until then a second call would
// return the same one.
InstanceManager::PooledInstance* InstanceManager::Pool::FirstFree() {
    for (; _firstWord < _free.size(); ++_firstWord) {
        while (uint64_t bits = _free[_firstWord]) {
            const size_t index = _firstWord * 64 + static_cast<size_t>(std::countr_zero(bits));
            PooledInstance& instance = Instances[index];
            if (Free(instance.Object.Get())) return &instance;
            // Destroyed while hidden: it never comes back.
            _free[_firstWord] &= ~(uint64_t{1} << (index % 64));
        }
    }
    return nullptr;
}

// A new pool is filled with minCount instances. For an existing pool only a request for exactly
// one can add anything.
void InstanceManager::AddNewPool(const core::Ref<engine::Template>& prefab, int minCount) {
    if (!prefab) return;
    auto found = _cache.find(prefab.Get());
    if (found == _cache.end()) {
        auto pool = core::Make<Pool>();
        // The pool's own reference keeps the template alive, so the raw pointer used as the map
        // key stays valid.
        pool->Prefab = prefab;
        pool->Instances.reserve(kPoolRoom);
        // Must be in the map before the loop, since AddInstanceToPool looks the pool up there.
        _cache.emplace(prefab.Get(), std::move(pool));
        for (int i = 0; i < minCount; ++i)
            AddInstanceToPool(prefab);
        return;
    }
    // Many users asking for one instance each end with at most three.
    if (minCount == 1 && found->second->Instances.size() <= 2) AddInstanceToPool(prefab);
}

engine::SceneObject* InstanceManager::AddInstanceToPool(const core::Ref<engine::Template>& prefab) {
    if (!prefab) return nullptr;
    if (!_cache.count(prefab.Get())) AddNewPool(prefab, 0);
    core::Ref<engine::SceneObject> instance = engine::Instantiate(*prefab);
    ++_instantiations;
    // The battle binds the scene's sounds once, at its start; a copy made later joins
    // them here, so every pooled effect's sound keeps to the player's sound volume.
    if (SoundLevelEqualizer* equalizer = SoundLevelEqualizer::Instance())
        equalizer->EqualizeSceneSounds(*instance);
    PooledInstance entry{instance.Get(), {}};
    for (IInstanceInitializer* init : instance->GetComponentsInChildren<IInstanceInitializer>(true))
        if (auto* component = dynamic_cast<engine::Component*>(init))
            entry.Initializers.emplace_back(component, init);
    // Hides the instance before Add reads its active flag, so it enters the pool marked as free.
    Reset(entry, true);
    _cache[prefab.Get()]->Add(std::move(entry));
    return instance.Get();
}

engine::SceneObject* InstanceManager::GetInstanceByPrefab(const core::Ref<engine::Template>& prefab) {
    if (!prefab) return nullptr;
    auto found = _cache.find(prefab.Get());
    if (found != _cache.end()) {
        if (PooledInstance* free = found->second->FirstFree()) {
            Reset(*free, false);
            return free->Object.Get();
        }
    }
    engine::SceneObject* instance = AddInstanceToPool(prefab);
    // The new instance is the last one in its pool. It has been through FirstStart and now gets
    // Restore too, just like a reused one.
    Reset(_cache[prefab.Get()]->Instances.back(), false);
    return instance;
}

// Does the work of Reset for an object without a pool entry, so it searches for the initializers
// on each call.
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
        // The interface pointer is plain and may dangle once its component is gone, so the weak
        // reference is tested first.
        if (!weak) continue;
        if (firstStart)
            init->FirstStart();
        else
            init->Restore();
    }
    // Comes after the reset steps, so the object is never shown in its old state; for a pooled one
    // this also updates its free bit.
    if (engine::SceneObject* object = instance.Object.Get()) object->SetActive(!firstStart);
}

size_t InstanceManager::PoolSize(const engine::Template* prefab) const {
    auto found = _cache.find(prefab);
    return found == _cache.end() ? 0 : found->second->Instances.size();
}

} // namespace Tarvok::Battle::FrontEnd
