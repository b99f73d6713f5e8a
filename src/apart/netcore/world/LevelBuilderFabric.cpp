/*
 * Turns level records into live objects. Init loads the template file once; CreateObjectInstance
 * then finds the template by PrefabID, picks a builder by its ObjectCategoryID, and for objects
 * with an id pools the result and connects its callbacks. Templates, builders and clips are shared
 * by the process and guarded by one lock, which is not recursive, so the functions here release it
 * before calling each other. Reset drops all of it and allows a new Init.
 */
#include "apart/netcore/world/LevelBuilderFabric.h"

#include "apart/netcore/core/DataLoader.h"
#include "apart/netcore/world/Builders.h"
#include "apart/netcore/world/Components.h"
#include "core/Statics.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"

#include <mutex>

namespace Tarvok::Core::Battle {

using Nimbra::DataProcess::DictionaryExtension;

namespace {

// One lock covers all the fields. The clips map holds masters, from which LoadClip hands out
// copies.
struct Fabric {
    std::mutex lock;
    bool inited = false;
    core::Json objData;
    std::map<int, std::unique_ptr<IBaseObjectBuilder>> builders;
    std::map<std::string, std::shared_ptr<const TarvokAnimationClip>> clips;
};

Fabric& F() {
    // Built at first use, so it does not depend on the order in which static objects are
    // initialised.
    static Fabric fabric;
    return fabric;
}

const core::ResetHook kReset([] { LevelBuilderFabric::Reset(); });

// The builder classes by class id.
std::unique_ptr<IBaseObjectBuilder> MakeBuilder(int classID) {
    // These ids are compared with a template's ObjectCategoryID, except -1, which stands for
    // records without a PrefabID. Any other category has no builder and yields no object.
    switch (classID) {
    case 2:
        return std::make_unique<PlayerBuilder>();
    case 3:
        return std::make_unique<SimplePlaneBuilder>();
    case 4:
        return std::make_unique<TurretBuilder>();
    case 5:
        return std::make_unique<SpawnerBuilder>();
    case -1:
        return std::make_unique<TransformBuilder>();
    default:
        return nullptr;
    }
}

} // namespace

void LevelBuilderFabric::Init(const std::string& objectDataFile) {
    // Loaded before the lock is taken, so other threads are not held up by the file. The first
    // Init wins; a later one loads its file and discards it.
    core::Json data = DataLoader::LoadJSONData(objectDataFile);
    Fabric& f = F();
    std::lock_guard lock(f.lock);
    if (f.inited) return;
    // Data that is not an object becomes an empty one: Init still counts as done, and lookups find
    // nothing.
    f.objData = data.IsObject() ? data : core::Json::NewObject();
    f.inited = true;
}

bool LevelBuilderFabric::Inited() {
    std::lock_guard lock(F().lock);
    return F().inited;
}

void LevelBuilderFabric::Reset() {
    Fabric& f = F();
    std::lock_guard lock(f.lock);
    f.inited = false;
    f.objData = core::Json();
    // Destroys the builders, so pointers obtained from CreateBuilder end here.
    f.builders.clear();
    f.clips.clear();
}

core::Json LevelBuilderFabric::GetConfigData(uint16_t prefabID) {
    // The file's tree is shared by the cores' threads and its counts are not atomic:
    // it is read under the lock and each entry leaves as a copy of its own.
    Fabric& f = F();
    std::lock_guard lock(f.lock);
    // A linear scan that returns the first match; the marker may stand anywhere in the key. Ids
    // are compared in 16 bits, so 65537 in the file matches 1. No match gives an empty value.
    for (const core::JsonMember& m : f.objData.Members())
        if (m.key.find("ObjectPrefab_") != std::string::npos &&
            static_cast<uint16_t>(DictionaryExtension::GetUInt64(m.value, "PrefabID")) == prefabID)
            return m.value.Clone();
    return {};
}

// The map owns the builder and callers borrow it. Adding further builders does not move it, so the
// pointer holds until Reset. Unknown ids are not stored.
IBaseObjectBuilder* LevelBuilderFabric::CreateBuilder(int classID) {
    Fabric& f = F();
    std::lock_guard lock(f.lock);
    auto found = f.builders.find(classID);
    if (found != f.builders.end()) return found->second.get();
    std::unique_ptr<IBaseObjectBuilder> builder = MakeBuilder(classID);
    if (!builder) return nullptr;
    return f.builders.emplace(classID, std::move(builder)).first->second.get();
}

std::shared_ptr<ABaseGameObject> LevelBuilderFabric::CreateObjectInstance(uint16_t oID,
                                                                          const core::Json& record,
                                                                          ObjectPool& pool, bool createScene,
                                                                          const BuildLinks& links) {
    // A record without a template is a plain transform: it returns without getting oID, a pool
    // entry or callbacks from this function.
    if (!record.Has("PrefabID")) {
        IBaseObjectBuilder* transform = CreateBuilder(-1);
        return transform ? transform->InstantiateObject(nullptr, record, pool, createScene, links) : nullptr;
    }
    const core::Json prefab =
        GetConfigData(static_cast<uint16_t>(DictionaryExtension::GetUInt64(record, "PrefabID")));
    if (!prefab.IsObject() || !prefab.Has("ObjectCategoryID")) return nullptr;
    IBaseObjectBuilder* builder = CreateBuilder(DictionaryExtension::GetInt(prefab, "ObjectCategoryID"));
    if (!builder) return nullptr;
    std::shared_ptr<ABaseGameObject> object =
        builder->InstantiateObject(&prefab, record, pool, createScene, links);
    if (!object) return nullptr;
    // Set before the delegate runs, so the delegate sees the final id.
    object->UniqueID = oID;
    if (createScene && links.InstantiateDelegate) links.InstantiateDelegate(*object);
    // An id already in the pool keeps its entry; the object just built is returned without the
    // links below.
    if (pool.count(oID)) return object;
    pool.emplace(oID, object);
    LinkWeapon(*object, links.shotsManager);
    if (std::shared_ptr<SpawnerComponent> spawner = object->GetComponent<SpawnerComponent>())
        spawner->SpawnObjectCallback = links.SpawnCallback;
    if (auto* destroyable = dynamic_cast<DestroyableGameObject*>(object.get()))
        destroyable->DeadCallback = links.DeadCallback;
    return object;
}

// Builds from a template in hand. Unlike the overload by id, it assigns no id itself and adds
// neither pool entry nor callbacks after the builder returns.
std::shared_ptr<ABaseGameObject> LevelBuilderFabric::CreateObjectInstance(const core::Json& prefab,
                                                                          const core::Json& record,
                                                                          ObjectPool& pool, bool createScene,
                                                                          const BuildLinks& links) {
    if (!prefab.IsObject() || !prefab.Has("ObjectCategoryID")) return nullptr;
    IBaseObjectBuilder* builder = CreateBuilder(DictionaryExtension::GetInt(prefab, "ObjectCategoryID"));
    return builder ? builder->InstantiateObject(&prefab, record, pool, createScene, links) : nullptr;
}

std::shared_ptr<ABaseGameObject> LevelBuilderFabric::CreateObjectInstance(std::string_view input,
                                                                          const core::Json& record,
                                                                          ObjectPool& pool, bool createScene,
                                                                          const BuildLinks& links) {
    const core::Json prefab = Nimbra::DataProcess::Json::Parse(input);
    // Text that does not parse to an object gives null.
    return prefab.IsObject() ? CreateObjectInstance(prefab, record, pool, createScene, links) : nullptr;
}

void LevelBuilderFabric::LinkWeapon(ABaseGameObject& object, IShotManager* shots) {
    std::shared_ptr<WeaponComponent> weapon = object.GetComponent<WeaponComponent>();
    if (!weapon || !shots) return;
    // The callbacks keep the bare manager pointer, so the manager must outlive the weapon's use of
    // them.
    weapon->CreateShotCallback = [shots](int& id, core::Vec3 at, float angle, WeaponComponent& owner) {
        return shots->ActivateShot(id, at, angle, owner);
    };
    weapon->FindTargetCallback = [shots](ABaseGameObject& point, uint8_t category) {
        return shots->FindTarget(point, category);
    };
    // Hands the weapon's shot template to the manager ahead of the first shot. GetConfigData takes
    // the lock, so LinkWeapon must not be called with it held.
    const core::Json shot = GetConfigData(weapon->ShotConfigID);
    if (shot.IsObject()) shots->AddShotPrefab(shot);
}

std::shared_ptr<TarvokAnimationClip> LevelBuilderFabric::LoadClip(const std::filesystem::path& folder,
                                                                  const std::string& name) {
    if (name.empty()) return std::make_shared<TarvokAnimationClip>();
    const std::string path = (folder / name).string();
    Fabric& f = F();
    {
        std::lock_guard lock(f.lock);
        // Each caller gets its own copy, so changing a clip on one object leaves the cached one
        // and the other objects alone.
        if (auto found = f.clips.find(path); found != f.clips.end())
            return std::make_shared<TarvokAnimationClip>(*found->second);
    }
    auto clip = std::make_shared<TarvokAnimationClip>();
    // Read without the lock, so two threads may load the same clip at once; emplace keeps the
    // first entry and both callers still get a clip of their own.
    clip->LoadFromFile(path);
    std::lock_guard lock(f.lock);
    f.clips.emplace(path, std::make_shared<const TarvokAnimationClip>(*clip));
    return clip;
}

} // namespace Tarvok::Core::Battle
