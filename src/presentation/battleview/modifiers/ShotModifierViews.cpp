/*
 * Answers a burst event with a pooled blast at the shot's place, sized by the designer's radius
 * and lifetime.
 */
#include "presentation/battleview/modifiers/ShotModifierViews.h"

#include "engine/scene/SceneObject.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/scripts/AoeDescripter.h"

#include <variant>

namespace Tarvok::Battle::FrontEnd {

void VolumeExplosionShotModifierView::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    if (simpleAction.EventNumber() != kBurstEvent) return;
    // The number alone isn't enough: the event must also carry a ShotPos, or it is ignored.
    if (const auto* shot = std::get_if<Core::ShotPos>(&simpleAction.CustomData)) ShowEffect(*shot);
}

engine::SceneObject* VolumeExplosionShotModifierView::ShowEffect(const Core::ShotPos& shot) {
    InstanceManager* pools = InstanceManager::Instance();
    if (!_spawnPrefab || !pools) return nullptr;
    engine::SceneObject* blast = pools->GetInstanceByPrefab(_spawnPrefab);
    if (!blast) return nullptr;
    // The shot's plane y becomes the scene's z: (3, 7) lands at x 3, z 7, at the plane's fixed
    // height.
    blast->SetPosition({shot.ShotPosition.x, LevelFrontEnd::kPlaneHeight, shot.ShotPosition.y});
    blast->SetRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* area = blast->GetComponentInChildren<AoeDescripter>(true)) {
        // A pooled blast may have played before, so it is reset before the new radius is set.
        area->ResetEffect();
        area->SetAOERadius(_explRaidus, _effectTTL);
    }
    return blast;
}

} // namespace Tarvok::Battle::FrontEnd
