#pragma once
// Turns a placement record and the object template it names into an object with its
// states, colliders, weapons and children. The template's category picks the
// builder from a table. Each core passes its own links (shots manager, death
// callback, scene-object callback) with every build, so objects built on one core's
// thread never take another core's links.
#include "apart/netcore/world/Components.h"
#include "apart/netcore/world/GameObject.h"
#include "apart/netcore/world/IShotManager.h"
#include "core/json/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tarvok::Core::Battle {

using ObjectPool = std::map<uint16_t, std::shared_ptr<ABaseGameObject>>;

struct BuildLinks {
    IShotManager* shotsManager = nullptr;
    std::function<void(ABaseGameObject&)> DeadCallback;
    std::function<void(ABaseGameObject&)> InstantiateDelegate;
    // Builds what a spawner sends out; the client leaves it unset and learns of
    // spawned objects from the server.
    SpawnCallBack SpawnCallback;
    // Clip files are named relative to this folder.
    std::filesystem::path clipFolder;
};

class IBaseObjectBuilder {
public:
    virtual ~IBaseObjectBuilder() = default;
    // Null template for a record that names none.
    virtual std::shared_ptr<ABaseGameObject> InstantiateObject(const core::Json* prefab,
                                                               const core::Json& record, ObjectPool& pool,
                                                               bool createScene, const BuildLinks& links) = 0;
};

class LevelBuilderFabric {
public:
    // Reads the object data file once; later calls do nothing.
    static void Init(const std::string& objectDataFile);
    static bool Inited();
    static void Reset();

    // The first "ObjectPrefab_" entry with the id; null when none.
    static core::Json GetConfigData(uint16_t prefabID);
    static IBaseObjectBuilder* CreateBuilder(int classID);

    // The main entry: builds, numbers, files in the pool and links the object.
    static std::shared_ptr<ABaseGameObject> CreateObjectInstance(uint16_t oID, const core::Json& record,
                                                                 ObjectPool& pool, bool createScene,
                                                                 const BuildLinks& links);
    // From a template: no id, no pooling, no links.
    static std::shared_ptr<ABaseGameObject> CreateObjectInstance(const core::Json& prefab,
                                                                 const core::Json& record, ObjectPool& pool,
                                                                 bool createScene, const BuildLinks& links);
    static std::shared_ptr<ABaseGameObject> CreateObjectInstance(std::string_view input,
                                                                 const core::Json& record, ObjectPool& pool,
                                                                 bool createScene, const BuildLinks& links);
    // Gives the first weapon its shot and target callbacks and the shot kind's data.
    static void LinkWeapon(ABaseGameObject& object, IShotManager* shots);
    // A loaded clip, shared key frames and its own playing time; empty for no name.
    static std::shared_ptr<TarvokAnimationClip> LoadClip(const std::filesystem::path& folder,
                                                         const std::string& name);
};

} // namespace Tarvok::Core::Battle
