#pragma once
// The server's shots: a pool made in advance, the data of each shot kind, and the
// shots in flight, which are the core's lists of the two shot categories. Shots are
// numbered per side, moved by their kind's controller, registered for collision,
// and their creation and end are reported as game events.
#include "apart/netcore/world/CollisionManager.h"
#include "apart/netcore/world/GameEvent.h"
#include "apart/netcore/world/IShotManager.h"
#include "apart/netcore/world/ShotControllers.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Tarvok::Core::Battle {

using CategoryLists = std::map<uint8_t, std::vector<std::shared_ptr<ABaseGameObject>>>;

// A shot kind from its object data entry; the kind's id is its "PrefabID".
SShotPrefabData ReadShotPrefab(const core::Json& shotDataItem);

} // namespace Tarvok::Core::Battle

namespace Tarvok::Core::Battle::Server {

class ShotsManager : public IShotManager, public IServerShots {
public:
    ShotsManager(CategoryLists& mainPool, CollisionManager& physMan);

    void AddShotPrefab(const core::Json& shotDataItem) override;
    // Null without the weapon's shot kind, or when every pooled shot is in flight.
    std::shared_ptr<ABaseGameObject> ActivateShot(int& shotID, core::Vec3 position, float angle,
                                                  WeaponComponent& owner) override;
    std::shared_ptr<ABaseGameObject> FindTarget(ABaseGameObject& point, uint8_t category) override;
    void DeactivateShot(SimpleShotObject& shot) override;
    std::shared_ptr<ABaseGameObject> FindTargetFor(ABaseGameObject& point, uint8_t category) override {
        return FindTarget(point, category);
    }
    void ReportMoved(ABaseGameObject& shot) override {
        if (UpdateCallback) UpdateCallback(shot);
    }
    void UpdateShots(float dt);

    size_t WaitingCount() const { return inActiveShots.size(); }

    std::function<void(EGameEventType, uint16_t, uint16_t)> EventCallback;
    FindObjCallback FindTargetCallback;
    std::function<void(ABaseGameObject&)> UpdateCallback;

private:
    std::vector<std::shared_ptr<ABaseGameObject>>& PlayersShots() { return mainPool_[ServerConfigPlayer()]; }
    std::vector<std::shared_ptr<ABaseGameObject>>& EnemiesShots() { return mainPool_[ServerConfigEnemy()]; }
    static uint8_t ServerConfigPlayer();
    static uint8_t ServerConfigEnemy();

    CategoryLists& mainPool_;
    std::deque<std::shared_ptr<SimpleShotObject>> inActiveShots;
    std::map<uint16_t, SShotPrefabData> shotsPrefabs;
    std::map<EShotCtrlType, std::unique_ptr<IBaseShotController>> controllers;
    CollisionManager& physManager;
    uint16_t lastPlayerShotID = 0, lastEnemyShotID = 0;
};

} // namespace Tarvok::Core::Battle::Server
