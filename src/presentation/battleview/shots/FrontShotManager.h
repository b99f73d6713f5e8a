#pragma once
// Turns the simulation's shot records into shot views: each added shot takes a
// pooled model of its emitter, follows its updates, reports hits to the hit part's
// destroyable view and plays its release when deleted. Drawers of an emitter hear
// of its shots. The active list is trimmed from its front only, so removing a shot
// costs nothing until the shots before it are gone. Shots are found by id in a table
// of every possible id: records name thousands of shots a frame, and a look-up then
// costs one read.
#include "core/Ref.h"
#include "domain/simulation/core/UpdateData.h"
#include "presentation/battleview/shots/ShotView.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

class IShotDrawer;
class LevelFrontEnd;
class ShotEmitterView;
class ShotView;

class FrontShotManager : public core::Object {
public:
    static constexpr size_t kShotRoom = 512;
    static constexpr size_t kDrawerRoom = 50;
    static constexpr float kHealthScale = Core::kShotHitHealthScale;

    explicit FrontShotManager(LevelFrontEnd& level);
    ~FrontShotManager() override;

    void Syncronize(const Core::ShotsUpdateData& data);
    void Update();
    // The first drawer registered for an emitter keeps it.
    void RegisterShotDrawer(ShotEmitterView& emitter, IShotDrawer& drawer);
    void UnRegisterShotDrawer(ShotEmitterView& emitter);
    IShotDrawer* DrawerOf(const ShotEmitterView& emitter) const;

    ShotView* Find(uint16_t id) const;
    size_t ActiveCount() const { return _activeShots.size(); }
    const std::vector<core::Ref<ShotView>>& ActiveShots() const { return _activeShots; }
    size_t LiveCount() const { return _liveCount; }

private:
    void AddShot(const Core::ShotAdded& record);
    void RemoveShot(ShotView& shot);
    void ApplyHit(const Core::ShotHit& hit);

    LevelFrontEnd* _level;
    std::unordered_map<const ShotEmitterView*, IShotDrawer*> _shotsDrawers;
    std::vector<core::Ref<ShotView>> _activeShots;
    std::vector<ShotView*> _shotsByID;
    size_t _liveCount = 0;
};

} // namespace Tarvok::Battle::FrontEnd
