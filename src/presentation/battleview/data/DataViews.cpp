/*
 * Registers view and component types, each under a string equal to its class name. A single
 * function makes all the calls, grouped roughly by kind: movement, boss phases, spawners, shot
 * controllers, operations, behaviours, equipment, triggers and ray emitters. All but the last
 * three entries go to ViewRegistry; those three go to the engine's ComponentRegistry. The includes
 * supply the types named in the template calls, so a new entry needs its header here as well.
 */
#include "presentation/battleview/data/DataViews.h"

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/data/BehaviourViews.h"
#include "presentation/battleview/data/EquipmentViews.h"
#include "presentation/battleview/data/OperationViews.h"
#include "presentation/battleview/data/PhaseViews.h"
#include "presentation/battleview/data/ShotControllerViews.h"
#include "presentation/battleview/data/SpawnerViews.h"
#include "presentation/battleview/data/TweenerViews.h"
#include "presentation/battleview/entities/ViewRegistry.h"
#include "presentation/battleview/interact/AnimationRandomStart.h"
#include "presentation/battleview/interact/AudioControlledPlay.h"
#include "presentation/battleview/interact/InterractableView.h"
#include "presentation/battleview/interact/TriggerViews.h"
#include "presentation/battleview/rays/RayEmitters.h"
#include "presentation/battleview/rays/RayMovingAnim.h"

namespace Tarvok::Battle::FrontEnd {

// Must run before anything looks up one of these names in the registries. Type and string are
// given separately on each line and the compiler does not compare them, so a copied line with only
// one of the two changed still compiles and registers a type under the wrong name.
void RegisterDataViews() {
    ViewRegistry::Declare<MoveForwardCurveView>("MoveForwardCurveView");
    ViewRegistry::Declare<MoveByTrajectoryView>("MoveByTrajectoryView");
    ViewRegistry::Declare<LinearMoveView>("LinearMoveView");
    ViewRegistry::Declare<AnimatedMoveView>("AnimatedMoveView");
    ViewRegistry::Declare<ScrollCompensation>("ScrollCompensation");
    ViewRegistry::Declare<ConstantRotationView>("ConstantRotationView");
    ViewRegistry::Declare<RotationByCurveView>("RotationByCurveView");
    ViewRegistry::Declare<ScrollSpeedControllerView>("ScrollSpeedControllerView");
    ViewRegistry::Declare<PlayerTrackingView>("PlayerTrackingView");
    ViewRegistry::Declare<PinnedControllerView>("PinnedControllerView");
    ViewRegistry::Declare<DroneFollowControllerView>("DroneFollowControllerView");
    ViewRegistry::Declare<EnemyTrackingView>("EnemyTrackingView");
    ViewRegistry::Declare<BossPhaseController>("BossPhaseController");
    // Boss1 has one class for each of its two phases, while Boss_2 has a single phase class, and
    // the underscores in the strings differ in the same way as in the class names.
    ViewRegistry::Declare<Boss1_Phase1_Behaviour>("Boss1_Phase1_Behaviour");
    ViewRegistry::Declare<Boss1_Phase2_Behaviour>("Boss1_Phase2_Behaviour");
    ViewRegistry::Declare<Boss_2_Phase_Behaviour>("Boss_2_Phase_Behaviour");
    ViewRegistry::Declare<StallEffectView>("StallEffectView");
    ViewRegistry::Declare<EnemyJetSpawner>("EnemyJetSpawner");
    ViewRegistry::Declare<AgentSpawner>("AgentSpawner");
    ViewRegistry::Declare<HelperSpawner>("HelperSpawner");
    ViewRegistry::Declare<IntervalShotController>("IntervalShotController");
    ViewRegistry::Declare<ContinuesShotController>("ContinuesShotController");
    ViewRegistry::Declare<BurstShotControllerView>("BurstShotControllerView");
    // Some operation names end in View and some do not: Operation_StopMotionView does,
    // Operation_SpawnBossReward does not. The string follows the class name exactly, so the ending
    // cannot be assumed.
    ViewRegistry::Declare<Operation_ComponentActivatorView>("Operation_ComponentActivatorView");
    ViewRegistry::Declare<Operation_DeactivateOwnerEntityView>("Operation_DeactivateOwnerEntityView");
    ViewRegistry::Declare<Operation_CompliteLevelView>("Operation_CompliteLevelView");
    ViewRegistry::Declare<Operation_SpawnBossReward>("Operation_SpawnBossReward");
    ViewRegistry::Declare<Operation_StopMotionView>("Operation_StopMotionView");
    ViewRegistry::Declare<Operation_ChangeLocalPosition>("Operation_ChangeLocalPosition");
    ViewRegistry::Declare<Operation_ChangeAnimation>("Operation_ChangeAnimation");
    ViewRegistry::Declare<Operation_RotateOwnerView>("Operation_RotateOwnerView");
    ViewRegistry::Declare<Operation_RotateToIdentityView>("Operation_RotateToIdentityView");
    ViewRegistry::Declare<Operation_AnimationPaused>("Operation_AnimationPaused");
    // These five are the concrete behaviours, with type numbers 301 and 304 to 307. Their two
    // bases, BehaviourView and ConditionalBahaviourCommandExecuterView, have no number of their
    // own and get no entry. The spelling is part of the key, so changing a string alone would
    // register the type under another name.
    ViewRegistry::Declare<BahaviourTimelineView>("BahaviourTimelineView");
    ViewRegistry::Declare<TrainVagon>("TrainVagon");
    ViewRegistry::Declare<BahaviourCommandExecuterView>("BahaviourCommandExecuterView");
    ViewRegistry::Declare<ExecuteAfterDestroyView>("ExecuteAfterDestroyView");
    ViewRegistry::Declare<BehaivourTimelineCommandsView>("BehaivourTimelineCommandsView");
    ViewRegistry::Declare<PlayerPlaneView>("PlayerPlaneView");
    ViewRegistry::Declare<EquipmentWeaponView>("EquipmentWeaponView");
    // Each drone bay is a separate class with its own entry, so a new bay class needs a line of
    // its own.
    ViewRegistry::Declare<EquipmentAttackDroneBayView>("EquipmentAttackDroneBayView");
    ViewRegistry::Declare<EquipmentMGDroneBayView>("EquipmentMGDroneBayView");
    ViewRegistry::Declare<EquipmentBBDroneBayView>("EquipmentBBDroneBayView");
    ViewRegistry::Declare<EquipmentMolohDroneBayView>("EquipmentMolohDroneBayView");
    ViewRegistry::Declare<EquipmentAvengerDroneBayView>("EquipmentAvengerDroneBayView");
    ViewRegistry::Declare<PlayerInterractorView>("PlayerInterractorView");
    ViewRegistry::Declare<CustomPlayerWeaponController>("CustomPlayerWeaponController");
    ViewRegistry::Declare<AgentView>("AgentView");
    ViewRegistry::Declare<PlayetHitTriggerView>("PlayetHitTriggerView");
    ViewRegistry::Declare<EnemyHitTriggerView>("EnemyHitTriggerView");
    ViewRegistry::Declare<FlameConeEffectView>("FlameConeEffectView");
    ViewRegistry::Declare<PlayerChangeEquipmentTriggerView>("PlayerChangeEquipmentTriggerView");
    ViewRegistry::Declare<RayCannonEmitter>("RayCannonEmitter");
    ViewRegistry::Declare<FlexLaserEmitter>("FlexLaserEmitter");
    ViewRegistry::Declare<FlexibleLaserWaveEmitter>("FlexibleLaserWaveEmitter");
    ViewRegistry::Declare<PulseLaserWaveEmitter>("PulseLaserWaveEmitter");
    ViewRegistry::Declare<PulseLaserEmitter>("PulseLaserEmitter");
    // These three use the engine's registry directly, through RegisterFields instead of Declare. A
    // view with a kComponentType, such as TrainVagon with 304, belongs with the Declare calls
    // above.
    engine::ComponentRegistry::RegisterFields<RayMovingAnim>("RayMovingAnim");
    engine::ComponentRegistry::RegisterFields<AudioControlledPlay>("AudioControlledPlay");
    engine::ComponentRegistry::RegisterFields<AnimationRandomStart>("AnimationRandomStart");
}

} // namespace Tarvok::Battle::FrontEnd
