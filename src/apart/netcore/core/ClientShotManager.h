#pragma once
// The client's shots: those the server's events announce, made from a pool and given
// scene objects. Shot ids count apart for the two sides, so shots in flight are kept
// by side and id.
#include "apart/netcore/core/ShotsManager.h"

#include <deque>
#include <functional>
#include <map>

namespace Tarvok::Core::Battle::Client {

class ClientShotManager : public IShotManager {
public:
    ClientShotManager();

    void AddShotPrefab(const core::Json& shotDataItem) override;
    std::shared_ptr<ABaseGameObject> ActivateShot(int& shotID, core::Vec3 position, float angle,
                                                  WeaponComponent& owner) override;
    std::shared_ptr<ABaseGameObject> FindTarget(ABaseGameObject&, uint8_t) override { return nullptr; }
    // The shot of the killed shot event: its id and its scene template tell the sides apart.
    void DeactivateShot(uint16_t id, uint16_t scenePrefabID);
    void UpdateShots(float dt);
    std::shared_ptr<SimpleShotObject> FindActive(uint8_t category, uint16_t id) const;
    size_t ActiveCount() const { return activeShots.size(); }

    std::function<void(ABaseGameObject&)> InstantiateDelegate;

private:
    static uint32_t Key(uint8_t category, uint16_t id) {
        return (static_cast<uint32_t>(category) << 16) | id;
    }

    std::map<uint32_t, std::shared_ptr<SimpleShotObject>> activeShots;
    std::deque<std::shared_ptr<SimpleShotObject>> inActiveShots;
    std::map<uint16_t, SShotPrefabData> shotsPrefabs;
    // The scene template each pooled shot's scene object was made from.
    std::map<const SimpleShotObject*, uint16_t> madeWith_;
};

} // namespace Tarvok::Core::Battle::Client
