#pragma once
// The views of the modifiers the jet's shots can carry. The simulation works out their
// effects; of them only the volume explosion shows something, a pooled blast where
// the shot burst. The rest hold the designer's values for the simulation's twin.
#include "core/fields/Field.h"
#include "core/math/AnimationCurve.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/emitters/ShotEmitterView.h"
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

class ShotModifierView : public ComponentView {
public:
    core::Weak<ShotEmitterView> _shotSubEmitter;
    std::vector<core::Weak<ShotEmitterView>> _shotInputEmitters;
    int _targetEmitterPuid = 0;

    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_shotSubEmitter", &ShotModifierView::_shotSubEmitter),
        core::Field("_shotInputEmitters", &ShotModifierView::_shotInputEmitters),
        core::Field("_targetEmitterPuid", &ShotModifierView::_targetEmitterPuid));

protected:
    ShotModifierView() = default;
    ShotModifierView(const ShotModifierView&) = default;
};

class RicochetShotModifierView : public ViewOf<RicochetShotModifierView, ShotModifierView> {
public:
    static constexpr int kComponentType = 400;
};

class ExplosiveShotModifierView : public ViewOf<ExplosiveShotModifierView, ShotModifierView> {
public:
    static constexpr int kComponentType = 401;
    core::AnimationCurve _explChance;
    float _maxDistance = 0.0f;
    // Curves are designer data no view reads, so they load from no template.
    static constexpr auto kFields = core::Extend(
        ShotModifierView::kFields, core::Field("_maxDistance", &ExplosiveShotModifierView::_maxDistance));
};

class StunShotModifierView : public ViewOf<StunShotModifierView, ShotModifierView> {
public:
    static constexpr int kComponentType = 402;
    float _stunTimer = 0.0f;
    float _stunChance = 0.0f;
    static constexpr auto kFields =
        core::Extend(ShotModifierView::kFields, core::Field("_stunTimer", &StunShotModifierView::_stunTimer),
                     core::Field("_stunChance", &StunShotModifierView::_stunChance));
};

class MIRVShotModifierView : public ViewOf<MIRVShotModifierView, ShotModifierView> {
public:
    static constexpr int kComponentType = 403;
};

class VolumeExplosionShotModifierView : public ViewOf<VolumeExplosionShotModifierView, ShotModifierView>,
                                        public IRequareCashedPrefab {
public:
    static constexpr int kComponentType = 404;
    // The simulation reports each burst, after its damage, with the shot's place.
    static constexpr int kBurstEvent = Core::ComponentEvents::kEffectBurst;
    static constexpr int kBlastPoolCount = 5;

    core::AnimationCurve _damageAtRadius;
    float _explRaidus = 0.0f;
    float _explDamage = 0.0f;
    core::Ref<engine::Template> _spawnPrefab;
    float _effectTTL = 0.5f;

    static constexpr auto kFields = core::Extend(
        ShotModifierView::kFields, core::Field("_explRaidus", &VolumeExplosionShotModifierView::_explRaidus),
        core::Field("_explDamage", &VolumeExplosionShotModifierView::_explDamage),
        core::Field("_spawnPrefab", &VolumeExplosionShotModifierView::_spawnPrefab),
        core::Field("_effectTTL", &VolumeExplosionShotModifierView::_effectTTL));

    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    std::vector<CachRequest> Prefabs() const override { return {{_spawnPrefab, kBlastPoolCount}}; }
    // The blast of a shot that burst at a point of the battle plane; null without a template.
    engine::SceneObject* ShowEffect(const Core::ShotPos& shot);
};

class IncendiaryShotModifierView : public ViewOf<IncendiaryShotModifierView, ShotModifierView> {
public:
    static constexpr int kComponentType = 405;
    int _addedComponentType = 0;
    float _effectDuration = 0.0f;
    float _effectRange = 0.0f;
    int _affectedEnemies = 0;
    static constexpr auto kFields =
        core::Extend(ShotModifierView::kFields,
                     core::Field("_addedComponentType", &IncendiaryShotModifierView::_addedComponentType),
                     core::Field("_effectDuration", &IncendiaryShotModifierView::_effectDuration),
                     core::Field("_effectRange", &IncendiaryShotModifierView::_effectRange),
                     core::Field("_affectedEnemies", &IncendiaryShotModifierView::_affectedEnemies));
};

} // namespace Tarvok::Battle::FrontEnd
