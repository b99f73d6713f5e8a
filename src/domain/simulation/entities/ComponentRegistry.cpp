// The table from component type ids to the classes built for them. The first class
// listed for an id keeps it.
#include "core/Log.h"
#include "domain/simulation/bosses/BossPhases.h"
#include "domain/simulation/commands/BahaviourCommandExecuter.h"
#include "domain/simulation/damage/DestroyProcessor.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/drones/DroneAbility.h"
#include "domain/simulation/drones/DroneBays.h"
#include "domain/simulation/effects/StatusEffects.h"
#include "domain/simulation/entities/BackComponent.h"
#include "domain/simulation/entities/BackComponentException.h"
#include "domain/simulation/interact/Interractable.h"
#include "domain/simulation/lasers/FlexableLaser.h"
#include "domain/simulation/lasers/PulseLaser.h"
#include "domain/simulation/lasers/RayCannon.h"
#include "domain/simulation/modifiers/FollowUpModifiers.h"
#include "domain/simulation/modifiers/ImpactModifiers.h"
#include "domain/simulation/motion/AnimatedMove.h"
#include "domain/simulation/motion/TargetTracking.h"
#include "domain/simulation/motion/Tweener.h"
#include "domain/simulation/operations/Operations.h"
#include "domain/simulation/operations/TimedOperations.h"
#include "domain/simulation/perks/BoosterEffect.h"
#include "domain/simulation/player/EquipmentWeapon.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "domain/simulation/player/Player_Interractor.h"
#include "domain/simulation/shots/MoreControllers.h"
#include "domain/simulation/shots/MoreEmitters.h"
#include "domain/simulation/shots/ShotController.h"
#include "domain/simulation/shots/ShotEmitter.h"
#include "domain/simulation/spawners/Spawner.h"
#include "domain/simulation/timelines/BehaviourTimeline.h"
#include "domain/simulation/timelines/BehaviourTimelineCommandsBack.h"
#include "domain/simulation/triggers/ChangeEquipmentTrigger.h"
#include "domain/simulation/triggers/Trigger.h"

#include <unordered_map>

namespace Tarvok::Battle::BackEnd {

namespace {

using Factory = core::Ref<BackComponent> (*)(const Json&);

// Each instantiation is a plain function whose address fits Factory, which lets one table hold
// builders for unrelated constructors. T must be a concrete class that can be constructed from a
// Json.
template <class T>
core::Ref<BackComponent> Build(const Json& root) {
    return core::Make<T>(root);
}

// The key is T::kType, normally declared with TARVOK_COMPONENT_TYPE. A class that leaves the macro
// out inherits the kType of its base and so competes with the base for the same id.
template <class T>
void Register(std::unordered_map<ComponentType, Factory>& table) {
    // emplace leaves an existing entry untouched and returns false in second, so a duplicate is
    // logged and dropped while the table goes on being built. If A and B share an id and A is
    // listed first, JSON with that id builds an A.
    if (!table.emplace(T::kType, &Build<T>).second)
        core::Log::Message("BackComponent component with the same attrbute was added to table " +
                           ComponentTypeName(T::kType));
}

// The comma fold registers the classes strictly from left to right, so their order in the template
// argument list decides which one keeps a shared id.
template <class... T>
std::unordered_map<ComponentType, Factory> MakeTable() {
    std::unordered_map<ComponentType, Factory> table;
    (Register<T>(table), ...);
    return table;
}

// The table is built on the first call, and the language guarantees that this happens once even if
// several threads arrive together; later calls just return it. A new component class needs its own
// kType, a constructor taking Json and a place in this list, or Parse rejects its id.
const std::unordered_map<ComponentType, Factory>& constructTable() {
    static const auto table = MakeTable<
        DestroyableContainer, DestroyableBossWrack, DestroyableEnemySimple, DestroyableAllied,
        DestroyablePlayerPlane, PlayerPlane, EquipmentWeapon, Player_Interractor, PlayetHitTrigger,
        EnemyHitTrigger, SingleDirectionShotEmitter, IntervalShotController, Operation_ComponentActivator,
        Operation_DeactivateOwnerEntity, Operation_CompliteLevel, Operation_SpawnBossReward,
        DestroyProcessor_SpawnBooster, BahaviourCommandExecuter, Operation_StopMotion, LinearMove,
        MoveForwardCurve, MoveTreajectory, ScrollingCompensation, ConstantRotation, RotationByCurve,
        ScrollSpeedController, EnemyJetSpawner, AgentSpawner, BossHelperSpawner, InterractableAgent,
        BossPhaseController, Boss1_Phase1_Behaviour, Boss1_Phase2_Behaviour, Boss_2_Phase_Behaviour,
        StallEffect, PlayerGathlingShotEmitter, ShotgunShotEmitter, LinearArrayShotEmitter, SprayShotEmitter,
        TriggerShotEmitter, ContinuesShotController, BurstShotController, PlayerCustomWeaponController,
        Operation_ChangeLocalPosition, Operation_RotateOwner, Operation_RotateToIdentity, ExecuteAfterDestroy,
        FlamingEffect, FlameConeEffect, ServerControlledEffect, PlayerTracking, EnemyTracking, BoosterEffect,
        ChangeEquipmentTrigger, TrainVagon, AnimatedMove, Operation_ChangeAnimation,
        Operation_AnimationPaused, BehaviourTimelineBack, BehaviourTimelineCommandsBack, EquipmentMGDroneBay,
        EquipmentBBDroneBay, EquipmentMolohDroneBay, EquipmentAvengerDroneBay, DroneFollowController,
        PinnedController, DroneAbilityRetall, RicochetShotModifier, ExplosiveShotModifier, StunShotModifier,
        MIRVShotModifier, VolumeExplosionShotModifier, IncendiaryShotModifier, RayCannon, PulseLaser,
        PulseLaserWave, FlexibleLaserWave, FlexableLaser, DestroyProcessorShockwave>();
    return table;
}

} // namespace

// Turns the "_type" number into a component. The result has no owner yet: the caller passes it to
// BackendObject::AddComponent, which sets the owner and registers it, and runs ProcessLinks once
// the components it may refer to exist. A missing "_type" is looked up as id 0.
core::Ref<BackComponent> BackComponent::Parse(const Json& root) {
    const auto id = static_cast<ComponentType>(Core::ReadInt(root, "_type", 0));
    const auto& table = constructTable();
    auto it = table.find(id);
    // No component exists at this point, so ExceptionSource stays null. When an object is being
    // loaded, ParseComponents catches this and rethrows it as a LoadError with the object's PUID
    // and the element's index; for components added by a level modification it passes through
    // unchanged.
    if (it == table.end()) throw BackComponentException("Unknown component " + ComponentTypeName(id));
    return it->second(root);
}

} // namespace Tarvok::Battle::BackEnd
