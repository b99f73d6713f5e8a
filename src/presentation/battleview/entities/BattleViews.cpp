/*
 * Fills the start-up tables that connect scene data with C++ classes: the engine's component
 * registry, which works by name, and the view registry, whose entries also carry a component type
 * id. Views of simulation parts go through ViewRegistry::Declare, which feeds both, while
 * scene-only components go to the engine's registry alone. The id table is built from the
 * declarations in the order they were made, so the sequence of calls is part of the behaviour. No
 * view is created here; the stored functions add or find one when called with a scene object.
 */
#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldReader.h"
#include "presentation/battleview/boosters/BoosterEffectViews.h"
#include "presentation/battleview/debris/DebrisFallEffect.h"
#include "presentation/battleview/destroy/DestroyProcessorViews.h"
#include "presentation/battleview/destroy/DestroyableEnemyViews.h"
#include "presentation/battleview/destroy/DestroyablePlayerViews.h"
#include "presentation/battleview/drawers/LinkedShotDrawer.h"
#include "presentation/battleview/effects/BulletDestroyEffect.h"
#include "presentation/battleview/effects/ObjectEffects.h"
#include "presentation/battleview/effects/SceneComponents.h"
#include "presentation/battleview/effects/SpawnEffects.h"
#include "presentation/battleview/emitters/EmitterKinds.h"
#include "presentation/battleview/emitters/RetallEffect.h"
#include "presentation/battleview/entities/EntityData.h"
#include "presentation/battleview/entities/ViewRegistry.h"
#include "presentation/battleview/lighting/BrdfLightSource.h"
#include "presentation/battleview/modifiers/DroneAbilityRetallView.h"
#include "presentation/battleview/modifiers/FlamingEffectView.h"
#include "presentation/battleview/modifiers/ShotModifierViews.h"
#include "presentation/battleview/pools/ParticleInstanceEffect.h"
#include "presentation/battleview/shots/ShotDescripter.h"
#include "presentation/battleview/shots/ShotEffect.h"
#include "presentation/battleview/shots/ShotMotion.h"
#include "presentation/battleview/shots/SpriteShotAnimator.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
// T cannot be deduced from the argument, so a call spells the class and its registered name
// separately. Templates refer to the string, so renaming a class must leave the string as it is.
template <class T>
void Name(const char* name) {
    engine::ComponentRegistry::RegisterFields<T>(name);
}
} // namespace

// A second call in one process keeps the view order: ViewRegistry::Add finds the entry with the
// same name and overwrites it where it stands, so the winner of a shared id does not change.
void RegisterBattleViews() {
    // Emitter views have a Ref to an AudioClip in their field table (_shotSound), so the field
    // reader has to know this asset type to fill it.
    engine::FieldReader::RegisterAssetType<engine::AudioClip>();

    // Views of simulation components, in type id order: the first class of an id serves it.
    ViewRegistry::Declare<DestroyableContainerView>("DestroyableContainerView");
    // Declare takes the id from the class's kComponentType. A class without one would still
    // compile and be known by name, but would get no entry in the id table.
    ViewRegistry::Declare<DestroyableBossWrack>("DestroyableBossWrack");
    ViewRegistry::Declare<DestroyableEnemySimpleView>("DestroyableEnemySimpleView");
    ViewRegistry::Declare<DestroyablePlayerView>("DestroyablePlayerView");
    ViewRegistry::Declare<DestroyablePlayerPlaneView>("DestroyablePlayerPlaneView");
    ViewRegistry::Declare<SingleDirectionShotEmitter>("SingleDirectionShotEmitter");
    ViewRegistry::Declare<SprayShotEmitter>("SprayShotEmitter");
    ViewRegistry::Declare<LinearArrayShotEmitterView>("LinearArrayShotEmitterView");
    ViewRegistry::Declare<TriggerShotEmitterView>("TriggerShotEmitterView");
    ViewRegistry::Declare<PlayerGathlingShotEmitterView>("PlayerGathlingShotEmitterView");
    ViewRegistry::Declare<ShotGunShotEmitterView>("ShotGunShotEmitterView");
    ViewRegistry::Declare<DestroyProcessor_SpawnBooster>("DestroyProcessor_SpawnBooster");
    ViewRegistry::Declare<DestroyProcessorShockwaveView>("DestroyProcessorShockwaveView");
    ViewRegistry::Declare<RicochetShotModifierView>("RicochetShotModifierView");
    ViewRegistry::Declare<ExplosiveShotModifierView>("ExplosiveShotModifierView");
    ViewRegistry::Declare<StunShotModifierView>("StunShotModifierView");
    ViewRegistry::Declare<MIRVShotModifierView>("MIRVShotModifierView");
    ViewRegistry::Declare<VolumeExplosionShotModifierView>("VolumeExplosionShotModifierView");
    ViewRegistry::Declare<IncendiaryShotModifierView>("IncendiaryShotModifierView");
    ViewRegistry::Declare<FlamingEffectView>("FlamingEffectView");
    ViewRegistry::Declare<DroneAbilityRetallView>("DroneAbilityRetallView");
    // Both booster views carry 705; run-time additions get the bullet one.
    ViewRegistry::Declare<BoosterEffect_ChangeBullet>("BoosterEffect_ChangeBullet");
    // BuildTable inserts with emplace, which leaves an existing key alone. With 705 taken by the
    // class above, this one is registered by name and listed in Declared() but is not reached by
    // id; swapping the two lines would give 705 to the ray view.
    ViewRegistry::Declare<BoosterEffect_ChangeRay>("BoosterEffect_ChangeRay");

    // Scene components with no simulation twin.
    Name<EntityData>("EntityData");
    Name<BrdfLightSource>("BrdfLightSource");
    Name<ParticleInstanceEffect>("ParticleInstanceEffect");
    Name<ShotDescripter>("ShotDescripter");
    engine::ComponentRegistry::Register<ShotEffect>("ShotEffect");
    Name<ShotRotatorConstant>("ShotRotatorConstant");
    Name<ShotScalerWave>("ShotScalerWave");
    Name<SpriteShotAnimator>("SpriteShotAnimator");
    Name<RetallEffect>("RetallEffect");
    Name<ShotVisualScalingEffect>("ShotVisualScalingEffect");
    Name<BulletDestroyEffect>("BulletDestroyEffect");
    Name<HitEffect_SpawnObject>("HitEffect_SpawnObject");
    Name<HitEffect_Animated>("HitEffect_Animated");
    Name<DestroyEffect_SpawnObject>("DestroyEffect_SpawnObject");
    Name<DestroyEffect_ChangeMaterial>("DestroyEffect_ChangeMaterial");
    Name<DestroyEffect_DisableObjects>("DestroyEffect_DisableObjects");
    Name<DestroyEffect_EnableObjects>("DestroyEffect_EnableObjects");
    Name<HitEffect_Custom>("HitEffect_Custom");
    Name<DestroyEffect_Custom>("DestroyEffect_Custom");
    Name<DebrisFallEffect>("DebrisFallEffect");
    Name<RandomMoveObject>("RandomMoveObject");
    engine::ComponentRegistry::Register<LinkedShotDrawer>("LinkedShotDrawer");
    RegisterSceneComponents();
}

} // namespace Tarvok::Battle::FrontEnd
