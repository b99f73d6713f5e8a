/*
 * Presents an enemy's losses: a score text at each kill and, for the simple enemy, a health bar.
 * Events that are not handled here go on to the base view, whose health event returns through the
 * virtual HealthChanged. The score text comes from the instance pool and its template is shared by
 * all enemies, while each simple enemy holds its own bar until it is disabled or destroyed.
 */
#include "presentation/battleview/destroy/DestroyableEnemyViews.h"

#include "core/Statics.h"
#include "engine/scene/SceneObject.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/destroy/IScoreText.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/level/BattleSound.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/voxel/VoxelGenerator.h"
#include "presentation/battleview/voxel/VoxelText.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
// Loaded once per run; a reset forgets it with the resources it came from.
core::Ref<engine::Template> gScoreText;
core::ResetHook gReset([] { gScoreText.Reset(); });
} // namespace

void _DestroyableEnemy::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    switch (simpleAction.EventNumber()) {
    case kEntityDestroyedEvent:
        if (EntityView* entity = EntityOwner()) entity->Destroyed();
        break;
    case kEnemyDestroyedEvent:
        AddVoxelTextEffect(simpleAction.CustomInt);
        break;
    default:
        DestroyableView::ProcessEvent(simpleAction);
        break;
    }
}

void _DestroyableEnemy::AddVoxelTextEffect(int value) {
    InstanceManager* pools = InstanceManager::Instance();
    // A failed lookup leaves the template null, so the next kill tries again; this kill then shows
    // no text.
    if (!gScoreText) gScoreText = VoxelGenerator::EffectPrefab();
    if (!pools || !gScoreText) return;
    engine::SceneObject* text = pools->GetInstanceByPrefab(gScoreText);
    if (!text) return;
    const float r1 = BattleSound::Random(-1.0f, 1.0f);
    const float r2 = BattleSound::Random(-1.0f, 1.0f);
    // With the default _distance of 3 the text lands up to 3 units to either side in x and z, and
    // 15 units up.
    text->SetPosition(Owner().Position() +
                      core::Vec3(r1 * _distance, kScoreRiseSpreads * _distance, r2 * _distance));
    // The two lookups are independent, so a template may carry either kind of text or both.
    if (auto* score = text->GetComponentInChildren<IScoreText>(true)) score->ShowValue(value);
    if (auto* voxel = text->GetComponentInChildren<VoxelText>(true))
        voxel->SetMesh(VoxelGenerator::GetMeshForString(std::to_string(value), voxel->AlphaValue));
}

void DestroyableEnemySimpleView::HealthChanged(float health) {
    const auto type = static_cast<HealthBarType>(_healthbarType);
    if (type == HealthBarType::none) return;
    // A null reference means no bar is up. The first health report creates one and later reports
    // only set its value.
    if (!_healthBar) {
        EntityView* entity = EntityOwner();
        if (!entity) return;
        // Compact is also the fallback: a stored number outside the enum, such as 7, matches none
        // of the tests below and keeps this kind.
        HealthBarKind kind = HealthBarKind::CompactEnemy;
        if (type == HealthBarType::full_left) kind = HealthBarKind::FullEnemyLeft;
        if (type == HealthBarType::full_right) kind = HealthBarKind::FullEnemyRight;
        if (type == HealthBarType::full_bottom) kind = HealthBarKind::FullEnemyBottom;
        _healthBar = entity->LevelFront().Host().CreateBar(kind, Owner());
    }
    if (_healthBar) _healthBar->SetValue(health);
}

void DestroyableEnemySimpleView::CloseBar() {
    if (!_healthBar) return;
    _healthBar->Close();
    // Disable and destroy both end up here, and dropping the reference makes the second call do
    // nothing.
    _healthBar.Reset();
}

} // namespace Tarvok::Battle::FrontEnd
