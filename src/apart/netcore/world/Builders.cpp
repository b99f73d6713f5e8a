/*
 * Builds game objects from a level record and an optional prefab. The shared InstantiateObject
 * parses the prefab, has the category's overload create the object with its own parts, then fills
 * in the states, builds the children recursively through LevelBuilderFabric and applies position
 * and angle last. A null data pointer stands for having no usable prefab: colliders are then left
 * out and a default state is used. Errors in a record travel up as exceptions.
 */
#include "apart/netcore/world/Builders.h"

#include "apart/netcore/world/Components.h"
#include "core/Log.h"
#include "framework/common/Common.h"
#include "framework/json/DictionaryExtension.h"

#include <stdexcept>

namespace Tarvok::Core::Battle {

using Baking::ObjectDataSerialized;
namespace Read = Baking::Read;

namespace {

// Serves both an object without states and a state without activities, so each state built here
// has at least one activity. It sets no clip and no path.
ObjectStateQueue DefaultActivity() {
    ObjectStateQueue activity;
    activity.Duration = 1;
    activity.TraectoryScale = 1;
    activity.LoopAnimation = true;
    return activity;
}

// Replaces whatever states the object had, and leaves it with at least one.
void BuildStates(ABaseGameObject& object, const ObjectDataSerialized* data, const BuildLinks& links) {
    object.States.clear();
    if (!data || data->States.empty()) {
        BaseObjectState state;
        state.StateName = "DefaultState";
        state.StateID = 0;
        state.Speed = 1;
        state.Looped = true;
        state.AngleSpeed = 1;
        state.Direction = {0, 0, 1};
        state.Activities.push_back(DefaultActivity());
        object.States.push_back(std::move(state));
        return;
    }
    for (const Baking::SerializedStates& from : data->States) {
        BaseObjectState state;
        state.StateName = from.StateName;
        state.StateID = from.StateID;
        state.Speed = from.Speed;
        state.Looped = from.Looped;
        state.AngleSpeed = from.AngleSpeed;
        state.Direction = from.Direction;
        for (const Baking::SerializedActivity& a : from.Activities) {
            ObjectStateQueue activity;
            activity.Duration = a.Duration;
            activity.TraectoryScale = a.Path.scale;
            activity.Clip = LevelBuilderFabric::LoadClip(links.clipFolder, a.Animation);
            activity.LoopAnimation = a.Looped;
            // Without a path in the prefab, the activity keeps its default one; the scale above is
            // set either way.
            if (a.Traectory) activity.Traectory = *a.Traectory;
            state.Activities.push_back(std::move(activity));
        }
        if (state.Activities.empty()) state.Activities.push_back(DefaultActivity());
        object.States.push_back(std::move(state));
    }
}

// For keys that the record must have; an optional one, such as SpawnerMode, is tested with Has
// first. Callers narrow the result further to the width of their field.
int32_t Int(const core::Json& record, std::string_view key) {
    return static_cast<int32_t>(Read::Integer(Read::Required(record, key), key));
}

} // namespace

std::shared_ptr<ABaseGameObject> ABaseBuilder::InstantiateObject(const core::Json* prefab,
                                                                 const core::Json& record, ObjectPool& pool,
                                                                 bool createScene, const BuildLinks& links) {
    std::optional<ObjectDataSerialized> data;
    if (prefab) {
        data.emplace();
        // A prefab that fails to parse counts as none, so the build goes on with a null data
        // pointer.
        if (!data->Deserialize(*prefab)) data.reset();
    }
    // Calls the derived class's overload. A null result ends the build before states or children
    // are touched.
    std::shared_ptr<ABaseGameObject> object = InstantiateObject(data ? &*data : nullptr, record);
    if (!object) return nullptr;
    BuildStates(*object, data ? &*data : nullptr, links);

    if (const core::Json* childs = record.Find("Childs"); childs && childs->IsObject()) {
        for (const core::JsonMember& m : childs->Members()) {
            try {
                // The key "Transform_12" gives id 12 and a child built with createScene false; a
                // plain "12" gives the same id and passes on the caller's createScene. A key
                // without a leading number there makes stoul throw, which the handler below logs.
                const bool transform = m.key.find("Transform_") != std::string::npos;
                const std::string idText = transform ? m.key.substr(m.key.find('_') + 1) : m.key;
                const auto id = static_cast<uint16_t>(std::stoul(idText));
                auto child = LevelBuilderFabric::CreateObjectInstance(id, m.value, pool,
                                                                      transform ? false : createScene, links);
                if (child) object->AddChild(std::move(child), m.value);
            } catch (const std::exception& e) {
                // Logged and thrown again, so one bad child fails the whole object. With nested
                // children each level adds its own key, and the log shows the way to the bad
                // record.
                core::Log::Message("Error in JSON file: " + m.key + "Rises exeption: " + e.what());
                throw;
            }
        }
    }
    // A Position that is missing or not a string leaves the object where its builder put it. An
    // Angle is read whatever its type.
    if (const core::Json* at = record.Find("Position"); at && at->IsString())
        object->Position = Nimbra::Common::Common::Vector3Deserialize(at->AsString());
    if (const core::Json* angle = record.Find("Angle")) object->Angle(Read::Number(*angle, "Angle"));
    return object;
}

// Also takes the category and the update flag from the prefab, so an object built without one
// keeps its defaults for both.
void ABaseBuilder::AddColliders(ABaseGameObject& object, const ObjectDataSerialized& data) {
    std::vector<std::shared_ptr<Base2DCollider>> colliders;
    for (const Baking::SerializedCollider& from : data.Colliders) {
        auto collider = std::make_shared<Base2DCollider>();
        // A plain back pointer: the collider reads the owner's position through it for world
        // coordinates, so it must not be used after the object is gone.
        collider->Owner = &object;
        collider->Radius = from.Radius;
        collider->Center = from.Center;
        collider->ShapeType = from.ShapeType;
        // Copied because the parsed prefab lives only until the caller's build ends.
        collider->Shape = std::make_shared<std::vector<core::Vec2>>(from.Shape);
        colliders.push_back(std::move(collider));
    }
    object.SetColliders(colliders);
    object.ObjectCategoryID = data.ObjectCategoryID;
    object.RegularUpdated = data.RegularUpdated;
}

// Adds one more component per call, so a player can carry several weapons. The record is either
// the object's own or one entry of SecondaryWeapons.
void ABaseBuilder::AddWeapon(ABaseGameObject& object, const core::Json& record) {
    auto weapon = std::make_shared<WeaponComponent>();
    // Clamped before the cast: -1 would otherwise turn into 65535.
    weapon->ShotConfigID = static_cast<uint16_t>(std::max(0, Int(record, "ShotID")));
    weapon->TargetCategory = static_cast<uint8_t>(Int(record, "TargetCategoryID"));
    weapon->SecondsBetweenShots = Read::Number(Read::Required(record, "TimeToReload"), "TimeToReload");
    weapon->StartShotPosition =
        Read::Vector3(Read::Required(record, "StartShotPosition"), "StartShotPosition");
    object.AddComponent(std::move(weapon));
}

namespace {
std::shared_ptr<DestroyableGameObject> Destroyable(const ObjectDataSerialized* data, const core::Json& record,
                                                   bool signedHealth) {
    (void)data;
    auto object = std::make_shared<DestroyableGameObject>();
    const int32_t hit = Int(record, "HitPoints");
    // The casts differ from 32768 up: 40000 hit points become -25536 when signed and stay 40000
    // when unsigned.
    object->SetInitialHealth(signedHealth ? static_cast<int16_t>(hit) : static_cast<uint16_t>(hit));
    object->ScenePrefabID = static_cast<uint16_t>(Int(record, "ScenePrefabID"));
    return object;
}
} // namespace

std::shared_ptr<ABaseGameObject> PlayerBuilder::InstantiateObject(const ObjectDataSerialized* data,
                                                                  const core::Json& record) {
    auto object = Destroyable(data, record, true);
    if (data) AddColliders(*object, *data);
    // The record's own weapon goes in ahead of the secondary ones. Members of SecondaryWeapons
    // whose key lacks "Weapon_" are skipped.
    AddWeapon(*object, record);
    if (const core::Json* secondary = record.Find("SecondaryWeapons"); secondary && secondary->IsObject())
        for (const core::JsonMember& m : secondary->Members())
            if (m.key.find("Weapon_") != std::string::npos) AddWeapon(*object, m.value);
    return object;
}

// Reads HitPoints as unsigned, unlike the player and the turret, and adds no weapon, so its record
// needs no shot keys.
std::shared_ptr<ABaseGameObject> SimplePlaneBuilder::InstantiateObject(const ObjectDataSerialized* data,
                                                                       const core::Json& record) {
    auto object = Destroyable(data, record, false);
    if (data) AddColliders(*object, *data);
    return object;
}

std::shared_ptr<ABaseGameObject> TurretBuilder::InstantiateObject(const ObjectDataSerialized* data,
                                                                  const core::Json& record) {
    auto object = Destroyable(data, record, true);
    if (data) AddColliders(*object, *data);
    AddWeapon(*object, record);
    return object;
}

std::shared_ptr<ABaseGameObject> SpawnerBuilder::InstantiateObject(const ObjectDataSerialized* data,
                                                                   const core::Json& record) {
    auto object = std::make_shared<EmptyGameObject>();
    if (data) {
        // A spawner is never hit: its template gives its category and updates only.
        object->ObjectCategoryID = data->ObjectCategoryID;
        object->RegularUpdated = data->RegularUpdated;
    }
    auto spawner = std::make_shared<SpawnerComponent>();
    spawner->SpawnerData.SpawnPeriod = Read::Number(Read::Required(record, "SpawnPeriod"), "SpawnPeriod");
    spawner->SpawnerData.SpawnedPrefabID = static_cast<uint16_t>(Int(record, "SpawnedPrefabID"));
    const int32_t mode = record.Has("SpawnerMode") ? Int(record, "SpawnerMode") : 0;
    // Checked before the cast, so that only 0 to 2 reach the enum; a record without the key gets
    // 0.
    if (mode < 0 || mode > 2) throw std::invalid_argument("\"SpawnerMode\" is " + std::to_string(mode));
    spawner->SpawnerData.SpawnerMode = static_cast<ESpawnerMode>(mode);
    // Cloned because the edits below must not reach the caller's record: the base still reads its
    // Childs after this returns. In the clone, PrefabID names the spawned prefab, and the
    // spawner's own children are removed so that they are not part of the spawn record.
    spawner->SpawnRecord = record.Clone();
    spawner->SpawnRecord.Set("PrefabID", static_cast<int64_t>(spawner->SpawnerData.SpawnedPrefabID));
    spawner->SpawnRecord.Erase("Childs");
    object->AddComponent(std::move(spawner));
    return object;
}

// Uses neither the template nor the record; children, position and angle still come from the
// base's common steps.
std::shared_ptr<ABaseGameObject> TransformBuilder::InstantiateObject(const ObjectDataSerialized*,
                                                                     const core::Json&) {
    auto object = std::make_shared<EmptyGameObject>();
    object->RegularUpdated = true;
    object->ObjectCategoryID = 255;
    return object;
}

} // namespace Tarvok::Core::Battle
