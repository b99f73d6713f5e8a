#pragma once
// The one owner of every live shot of a level: emitters spawn through it, it moves
// the shots once per update before the collision pass, and it keeps the shot change
// records that the view reads.
#include "domain/simulation/core/UpdateData.h"
#include "domain/simulation/shots/Shot.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class Destroyable;
class LevelBackend;
class ShotEmitter;

class BackShotManager {
public:
    static constexpr size_t kShotCapacity = 256;

    explicit BackShotManager(LevelBackend& level);

    Shot& SpawnShot(ShotEmitter& emitter, uint8_t barrel, core::Vec3 wordPos, core::Vec3 wordDirection);
    void RemoveShot(Shot& shot);
    void RegisterHit(Destroyable& destroyable, Shot* shot);
    void Update();
    void RemoveProcessed(int32_t fromFrame);
    core::Vec2 ProjectPosition(core::Vec3 pos) const;

    LevelBackend& BackLevel() const { return *_level; }
    const std::vector<core::Ref<Shot>>& ActiveShots() const { return _activeShots; }
    const Core::ShotsUpdateData& GetUpdateData() const { return _updateData; }

private:
    LevelBackend* _level;
    std::vector<core::Ref<Shot>> _activeShots;
    uint16_t _nextShotID = 1;
    std::vector<Core::ShotAdded> _addedShot;
    std::vector<Core::ShotHit> _hits;
    std::vector<Core::ShotDeleted> _deletedShots;
    std::vector<Core::ShotUpdated> _shotsUpdate;
    Core::ShotsUpdateData _updateData;
};

} // namespace Tarvok::Battle::BackEnd
