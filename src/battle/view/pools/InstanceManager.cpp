#include "battle/view/pools/InstanceManager.h"

#include "battle/view/pools/PoolInterfaces.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "core/json/JsonReader.h"
#include "engine/assets/TextAsset.h"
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
    LoadEffectLibrary();
}

InstanceManager* InstanceManager::Instance() { return gInstance.Get(); }

void InstanceManager::LoadEffectLibrary() {
    // { "effects": [ { "id": 500, "prefab": "effects/flame" }, ... ] }
    auto text = Nimbra::Common::Utillities::LoadResource<engine::TextAsset>(kEffectLibraryPath);
    if (!text) {
        core::Log::Message("{}: no effect library; views added at run time get no templates",
                           kEffectLibraryPath);
        return;
    }
    core::JsonError error;
    const core::Json root = core::ParseJson(text->Text(), &error);
    if (error.Failed() || !root.Get("effects").IsArray()) {
        core::Log::Error("{}: {}", kEffectLibraryPath,
                         error.Failed() ? error.Text() : "no array \"effects\"");
        return;
    }
    const core::Json effects = root.Get("effects");
    for (size_t i = 0; i < effects.Size(); ++i) {
        const core::Json& item = effects.At(i);
        const std::string path(item.Get("prefab").AsString());
        auto prefab = Nimbra::Common::Utillities::LoadResource<engine::Template>(path);
        if (!prefab) {
            core::Log::Error("{}: effects[{}]: no template '{}'", kEffectLibraryPath, i, path);
            continue;
        }
        _effectPrefabsList.push_back({static_cast<int>(item.Get("id").AsDouble()), prefab});
    }
}

engine::Template* InstanceManager::GetEffectPref(int id) const {
    for (const EffectPrefab& item : _effectPrefabsList)
        if (item.ID == id) return item.Prefab.Get();
    return nullptr;
}

void InstanceManager::AddNewPool(const core::Ref<engine::Template>& prefab, int minCount) {
    if (!prefab) return;
    auto found = _cache.find(prefab.Get());
    if (found == _cache.end()) {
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
    Reset(_cache[prefab.Get()].Instances.back(), false);
    return instance;
}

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
