/*
 * Lends shots from a pool of fixed size. ActivateShot takes one from the front of inActiveShots,
 * sets it up for its kind and files it in activeShots under category and id; DeactivateShot puts
 * it back at the end. Kinds are read from the configuration on first use and then kept in
 * shotsPrefabs.
 */
#include "apart/netcore/core/ClientShotManager.h"

#include "apart/netcore/core/NetConfig.h"
#include "apart/netcore/world/Components.h"
#include "apart/netcore/world/LevelBuilderFabric.h"

namespace Tarvok::Core::Battle::Client {

ClientShotManager::ClientShotManager() {
    for (int i = 0; i < ClientConfig::ShotsPoolSize; ++i)
        inActiveShots.push_back(std::make_shared<SimpleShotObject>());
}

void ClientShotManager::AddShotPrefab(const core::Json& shotDataItem) {
    const SShotPrefabData data = ReadShotPrefab(shotDataItem);
    shotsPrefabs.emplace(data.PrefabID, data);
}

std::shared_ptr<ABaseGameObject> ClientShotManager::ActivateShot(int& shotID, core::Vec3 position,
                                                                 float angle, WeaponComponent& owner) {
    auto kind = shotsPrefabs.find(owner.ShotConfigID);
    if (kind == shotsPrefabs.end()) {
        const core::Json entry = LevelBuilderFabric::GetConfigData(owner.ShotConfigID);
        if (!entry.IsObject()) return nullptr;
        AddShotPrefab(entry);
        kind = shotsPrefabs.find(owner.ShotConfigID);
    }
    const uint16_t id = static_cast<uint16_t>(shotID);
    const uint32_t key = Key(kind->second.ShotCategoryID, id);
    // Tested before a shot leaves the pool, so a refusal loses none. A number already active in
    // its category, or an empty pool, gives null.
    if (activeShots.count(key) || inActiveShots.empty()) return nullptr;
    std::shared_ptr<SimpleShotObject> shot = inActiveShots.front();
    inActiveShots.pop_front();
    shot->InitShot(kind->second);
    shot->Angle(angle);
    shot->Position = position;
    shot->UniqueID = id;
    // Such shots move only by the server's records.
    if (shot->RegularUpdated) shot->ShotData.Speed = core::Vec3(0);
    // A recycled shot keeps its scene object while its kind shows the same template.
    auto made = madeWith_.find(shot.get());
    // A shot last made with template 40 and now needed for 41 hides its old scene object before
    // the delegate makes another; needed for 40 again, it makes none.
    if (InstantiateDelegate && (made == madeWith_.end() || made->second != shot->ScenePrefabID)) {
        if (made != madeWith_.end()) shot->Active(false);
        InstantiateDelegate(*shot);
        madeWith_[shot.get()] = shot->ScenePrefabID;
    }
    shot->Active(true);
    shot->SyncScene();
    activeShots.emplace(key, shot);
    return shot;
}

// The caller gives no category, so both are tried and the template decides: if 7 is active in
// both, with templates 40 and 41, a call with 41 ends only the latter.
void ClientShotManager::DeactivateShot(uint16_t id, uint16_t scenePrefabID) {
    for (uint8_t category : {ServerConfig::PlayerShotsCategory, ServerConfig::EnemyShotsCategory}) {
        auto found = activeShots.find(Key(category, id));
        if (found == activeShots.end() || found->second->ScenePrefabID != scenePrefabID) continue;
        found->second->Active(false);
        inActiveShots.push_back(std::move(found->second));
        activeShots.erase(found);
        return;
    }
}

void ClientShotManager::UpdateShots(float dt) {
    const auto shots = activeShots;
    for (const auto& [key, shot] : shots)
        shot->UpdateObject(dt);
}

std::shared_ptr<SimpleShotObject> ClientShotManager::FindActive(uint8_t category, uint16_t id) const {
    auto found = activeShots.find(Key(category, id));
    return found == activeShots.end() ? nullptr : found->second;
}

} // namespace Tarvok::Core::Battle::Client
