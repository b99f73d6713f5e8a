/*
 * Turns JSON shot entries into reusable kinds and runs the life of each shot built from them.
 * ReadShotPrefab parses an entry, AddShotPrefab files it by id, and ActivateShot takes a waiting
 * object from the pool, fills it from the weapon's kind and puts it in the player or enemy list.
 * UpdateShots hands the listed shots to their controllers, and DeactivateShot returns a finished
 * one to the pool. The two lists live in the map passed to the constructor, which must outlive
 * this object. A kind has to be added before a weapon can fire it.
 */
#include "apart/netcore/core/ShotsManager.h"

#include "apart/netcore/core/NetConfig.h"
#include "apart/netcore/world/Components.h"
#include "apart/netcore/world/ObjectData.h"
#include "framework/json/DictionaryExtension.h"

#include <algorithm>

namespace Tarvok::Core::Battle {

using Nimbra::DataProcess::DictionaryExtension;

SShotPrefabData ReadShotPrefab(const core::Json& item) {
    SShotPrefabData data;
    data.PrefabID = static_cast<uint16_t>(DictionaryExtension::GetUInt64(item, "PrefabID"));
    data.ShotCategoryID = static_cast<uint8_t>(DictionaryExtension::GetUInt64(item, "CategoryID"));
    data.ControllerType = static_cast<EShotCtrlType>(DictionaryExtension::GetUInt64(item, "Controller"));
    data.LinearSpeed = DictionaryExtension::GetFloat(item, "ShotSpeed");
    data.AngleSpeed = DictionaryExtension::GetFloat(item, "RotateSpeed");
    // A shot's hit and life come with its kind; without them it does no harm and never expires.
    data.DamageValue = DictionaryExtension::GetFloat(item, "DamageValue");
    data.TimeToLive = DictionaryExtension::GetFloat(item, "TimeToLive");
    data.ScenePrefabID = static_cast<uint16_t>(DictionaryExtension::GetUInt64(item, "ScenePrefabID"));
    if (const core::Json* colliders = item.Find("Colliders"); colliders && colliders->IsObject()) {
        for (const core::JsonMember& m : colliders->Members()) {
            // Colliders are picked by key, so "Collider_0" is read and a key without that part is
            // skipped.
            if (m.key.find("Collider_") == std::string::npos) continue;
            Base2DCollider shape;
            const core::Json type = m.value.Get("ShapeType");
            // The shape may be given as text or as a number; the number 2 reaches the parser as
            // the text "2".
            shape.ShapeType =
                ParseColliderType(type.IsString() ? type.AsString() : std::to_string(type.AsInt()));
            shape.Radius = DictionaryExtension::GetFloat(m.value, "Radius");
            if (const core::Json* center = m.value.Find("Center"); center && center->IsString())
                shape.Center = Baking::Read::Vector2(*center, "Center");
            data.Colliders.push_back(shape);
        }
    }
    return data;
}

} // namespace Tarvok::Core::Battle

namespace Tarvok::Core::Battle::Server {

uint8_t ShotsManager::ServerConfigPlayer() { return ServerConfig::PlayerShotsCategory; }
uint8_t ShotsManager::ServerConfigEnemy() { return ServerConfig::EnemyShotsCategory; }

ShotsManager::ShotsManager(CategoryLists& mainPool, CollisionManager& physMan)
    : mainPool_(mainPool)
    , physManager(physMan) {
    // Bullets fly, guided shots keep a target, explosions wait out their life; beams have none.
    controllers[EShotCtrlType::esct_bullet] = std::make_unique<BulletShotController>();
    controllers[EShotCtrlType::esct_rocket] = std::make_unique<GuidedShotController>();
    controllers[EShotCtrlType::esct_plasma] = std::make_unique<ExplosionShotController>();
    for (auto& [type, controller] : controllers)
        controller->ShotManager(this);
    // Called for their side effect: operator[] creates both category lists in the shared map, so
    // they exist before the first shot.
    PlayersShots();
    EnemiesShots();
    // The pool is filled once and not grown later, which caps the shots in flight on both sides
    // together at ShotsPoolSize.
    for (int i = 0; i < ServerConfig::ShotsPoolSize; ++i)
        inActiveShots.push_back(std::make_shared<SimpleShotObject>());
}

void ShotsManager::AddShotPrefab(const core::Json& shotDataItem) {
    const SShotPrefabData data = ReadShotPrefab(shotDataItem);
    // emplace keeps the first kind for an id; a later entry with the same PrefabID is ignored.
    shotsPrefabs.emplace(data.PrefabID, data);
}

std::shared_ptr<ABaseGameObject> ShotsManager::ActivateShot(int& shotID, core::Vec3 position, float angle,
                                                            WeaponComponent& owner) {
    auto kind = shotsPrefabs.find(owner.ShotConfigID);
    if (kind == shotsPrefabs.end() || inActiveShots.empty()) return nullptr;
    std::shared_ptr<SimpleShotObject> shot = inActiveShots.front();
    shot->InitShot(kind->second);
    shot->Angle(angle);
    shot->Position = position;
    EGameEventType type;
    if (kind->second.ShotCategoryID == ServerConfig::PlayerShotsCategory) {
        PlayersShots().push_back(shot);
        // Each side counts from 0 and its 16-bit counter returns to 0 after 65535, so a player
        // shot and an enemy shot can both be number 3.
        shotID = lastPlayerShotID++;
        type = EGameEventType::eget_makePlayerShot;
    } else {
        EnemiesShots().push_back(shot);
        shotID = lastEnemyShotID++;
        type = EGameEventType::eget_makeEnemyShot;
    }
    inActiveShots.pop_front();
    shot->UniqueID = static_cast<uint16_t>(shotID);
    shot->Active(true);
    // Registered after place, angle and id are set, and reported last, so a listener finds the
    // shot already listed and active.
    physManager.RegisterColliders(*shot);
    if (EventCallback)
        EventCallback(type, owner.Owner ? owner.Owner->UniqueID : 0, static_cast<uint16_t>(shotID));
    return shot;
}

std::shared_ptr<ABaseGameObject> ShotsManager::FindTarget(ABaseGameObject& point, uint8_t category) {
    return FindTargetCallback ? FindTargetCallback(point, category) : nullptr;
}

// A second call for the same shot stops at the Active test, so it can't enter the pool twice.
void ShotsManager::DeactivateShot(SimpleShotObject& shot) {
    if (!shot.Active()) return;
    // Taken from the list it joined, whatever its category says now.
    std::shared_ptr<SimpleShotObject> owned;
    for (auto* list : {&PlayersShots(), &EnemiesShots()}) {
        auto found =
            std::find_if(list->begin(), list->end(), [&](const auto& s) { return s.get() == &shot; });
        if (found != list->end()) {
            // The pointer is copied before the erase because the list may hold the last reference
            // to the shot that the parameter refers to.
            owned = std::static_pointer_cast<SimpleShotObject>(*found);
            list->erase(found);
            break;
        }
    }
    if (!owned) return;
    shot.Active(false);
    physManager.UnRegisterColliders(shot);
    if (EventCallback) EventCallback(EGameEventType::eget_killShot, shot.ScenePrefabID, shot.UniqueID);
    inActiveShots.push_back(std::move(owned));
}

void ShotsManager::UpdateShots(float dt) {
    // Copied: a controller may end shots while they are walked.
    for (auto* list : {&PlayersShots(), &EnemiesShots()}) {
        const auto shots = *list;
        for (const auto& object : shots) {
            auto& shot = static_cast<SimpleShotObject&>(*object);
            // The copy still holds shots that ended earlier in this walk.
            if (!shot.Active()) continue;
            auto controller = controllers.find(shot.ShotData.ControllerType);
            if (controller != controllers.end()) controller->second->UpdateShot(shot, dt);
        }
    }
}

} // namespace Tarvok::Core::Battle::Server
