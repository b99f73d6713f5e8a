/*
 * Registers the view classes of the battle, to be run before anything is created from them by name
 * or id. Classes that mirror a simulation component go to ViewRegistry, where the order of
 * declaration decides which class serves a shared type id. Components that exist only in the scene
 * go to the engine's ComponentRegistry by name. The list ends by handing over to
 * RegisterSceneComponents for the remaining scene components.
 */
#include "battle/view/boosters/BoosterEffectViews.h"
#include "battle/view/debris/DebrisFallEffect.h"
#include "battle/view/destroy/DestroyProcessorViews.h"
#include "battle/view/destroy/DestroyableEnemyViews.h"
#include "battle/view/destroy/DestroyablePlayerViews.h"
#include "battle/view/drawers/LinkedShotDrawer.h"
#include "battle/view/effects/BulletDestroyEffect.h"
#include "battle/view/effects/ObjectEffects.h"
#include "battle/view/effects/SceneComponents.h"
#include "battle/view/effects/SpawnEffects.h"
#include "battle/view/emitters/EmitterKinds.h"
#include "battle/view/emitters/RetallEffect.h"
#include "battle/view/entities/EntityData.h"
#include "battle/view/entities/ViewRegistry.h"
#include "battle/view/lighting/BrdfLightSource.h"
#include "battle/view/modifiers/DroneAbilityRetallView.h"
#include "battle/view/modifiers/FlamingEffectView.h"
#include "battle/view/modifiers/ShotModifierViews.h"
#include "battle/view/pools/ParticleInstanceEffect.h"
#include "battle/view/shots/ShotDescripter.h"
#include "battle/view/shots/ShotEffect.h"
#include "battle/view/shots/ShotMotion.h"
#include "battle/view/shots/SpriteShotAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldReader.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
// Shortens the usual case, a scene component registered through RegisterFields. A type that must
// not go through RegisterFields, such as ShotEffect below, calls the registry directly instead.
template <class T>
void Name(const char* name) {
    engine::ComponentRegistry::RegisterFields<T>(name);
}
} // namespace

void RegisterBattleViews() {
    // Makes audio clips known to the field reader as an asset type, ahead of the registrations
    // that follow, so that component fields can refer to them.
    engine::FieldReader::RegisterAssetType<engine::AudioClip>();

    // Views of simulation components, in type id order: the first class of an id serves it.
    ViewRegistry::Declare<DestroyableContainerView>("DestroyableContainerView");
    // A new view belongs at the place of its type id, not at the end of the list. If two classes
    // share an id, the one declared earlier is used when only the id is known, so moving a line
    // can change which view appears.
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
    // Stays after the bullet view: with the two lines swapped, an addition made at run time by id
    // would get the ray view.
    ViewRegistry::Declare<BoosterEffect_ChangeRay>("BoosterEffect_ChangeRay");

    // Scene components with no simulation twin.
    Name<EntityData>("EntityData");
    // These have no type id to be found by, so the name is their only key and their order does not
    // select between classes.
    Name<BrdfLightSource>("BrdfLightSource");
    Name<ParticleInstanceEffect>("ParticleInstanceEffect");
    Name<ShotDescripter>("ShotDescripter");
    // Registered by name alone, without RegisterFields, so this call sets up no field reading for
    // the type. LinkedShotDrawer below is treated the same way.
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
    // Adds the camera, map, procedural and server-controlled components, which are kept in a list
    // of their own. Leaving this call out would make their names unknown to the registry.
    RegisterSceneComponents();
}

} // namespace Tarvok::Battle::FrontEnd
