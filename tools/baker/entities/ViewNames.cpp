/*
 * Answers questions about component type numbers: which view class goes with a type by default,
 * and which group a type belongs to. The names come from a table searched by halves, while the
 * groups are fixed number ranges and single values written into the predicates. The two are
 * independent, so adding a type to the table does not make it an emitter, a beam or a type that
 * needs a view.
 */
#include "baker/entities/ViewNames.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bake::entities {

namespace {

using Entry = std::pair<int, std::string_view>;

// In type order, for the binary search.
constexpr std::array kViews{
    Entry{8, "DestroyableContainerView"},
    Entry{9, "DestroyableBossWrack"},
    Entry{10, "DestroyableEnemySimpleView"},
    Entry{11, "DestroyablePlayerView"},
    Entry{12, "PlayerPlaneView"},
    Entry{13, "EquipmentWeaponView"},
    Entry{14, "EquipmentAttackDroneBayView"},
    Entry{15, "EquipmentMGDroneBayView"},
    Entry{16, "EquipmentBBDroneBayView"},
    Entry{17, "EquipmentMolohDroneBayView"},
    Entry{18, "EquipmentAvengerDroneBayView"},
    Entry{19, "PlayerInterractorView"},
    Entry{20, "EnemyJetSpawner"},
    Entry{21, "DestroyablePlayerPlaneView"},
    Entry{22, "AgentSpawner"},
    Entry{23, "HelperSpawner"},
    Entry{61, "PlayetHitTriggerView"},
    Entry{62, "EnemyHitTriggerView"},
    Entry{63, "PlayerChangeEquipmentTriggerView"},
    Entry{120, "MoveForwardCurveView"},
    Entry{121, "MoveByTrajectoryView"},
    Entry{122, "LinearMoveView"},
    Entry{123, "AnimatedMoveView"},
    Entry{124, "ScrollCompensation"},
    Entry{125, "ConstantRotationView"},
    Entry{126, "RotationByCurveView"},
    Entry{127, "ScrollSpeedControllerView"},
    Entry{130, "PlayerTrackingView"},
    Entry{135, "BossPhaseController"},
    Entry{136, "Boss1_Phase1_Behaviour"},
    Entry{137, "Boss1_Phase2_Behaviour"},
    Entry{138, "Boss_2_Phase_Behaviour"},
    Entry{139, "StallEffectView"},
    Entry{145, "PinnedControllerView"},
    Entry{146, "DroneFollowControllerView"},
    Entry{147, "EnemyTrackingView"},
    Entry{150, "CustomPlayerWeaponController"},
    Entry{160, "SingleDirectionShotEmitter"},
    Entry{161, "SprayShotEmitter"},
    Entry{162, "LinearArrayShotEmitterView"},
    Entry{163, "TriggerShotEmitterView"},
    Entry{164, "PlayerGathlingShotEmitterView"},
    Entry{165, "RayCannonEmitter"},
    Entry{166, "ShotGunShotEmitterView"},
    Entry{167, "PulseLaserEmitter"},
    Entry{168, "PulseLaserWaveEmitter"},
    Entry{169, "FlexibleLaserWaveEmitter"},
    Entry{180, "IntervalShotController"},
    Entry{181, "ContinuesShotController"},
    Entry{182, "BurstShotControllerView"},
    Entry{195, "AgentView"},
    Entry{200, "Operation_ComponentActivatorView"},
    Entry{201, "Operation_DeactivateOwnerEntityView"},
    Entry{203, "Operation_CompliteLevelView"},
    Entry{204, "Operation_SpawnBossReward"},
    Entry{205, "Operation_StopMotionView"},
    Entry{210, "Operation_ChangeLocalPosition"},
    Entry{220, "Operation_ChangeAnimation"},
    Entry{230, "Operation_RotateOwnerView"},
    Entry{235, "Operation_RotateToIdentityView"},
    Entry{240, "Operation_AnimationPaused"},
    Entry{280, "DestroyProcessor_SpawnBooster"},
    Entry{285, "DestroyProcessorShockwaveView"},
    Entry{301, "BahaviourTimelineView"},
    Entry{303, "FlameConeEffectView"},
    Entry{304, "TrainVagon"},
    Entry{305, "BahaviourCommandExecuterView"},
    Entry{306, "ExecuteAfterDestroyView"},
    Entry{307, "BehaivourTimelineCommandsView"},
    Entry{400, "RicochetShotModifierView"},
    Entry{401, "ExplosiveShotModifierView"},
    Entry{402, "StunShotModifierView"},
    Entry{403, "MIRVShotModifierView"},
    Entry{404, "VolumeExplosionShotModifierView"},
    Entry{405, "IncendiaryShotModifierView"},
    Entry{450, "FlexLaserEmitter"},
    Entry{500, "FlamingEffectView"},
    Entry{600, "DroneAbilityRetallView"},
    Entry{705, "BoosterEffect_ChangeBullet"},
};

} // namespace

// The returned text points at string literals in the table, so it stays valid for the whole run
// and needs no copy.
std::string_view DefaultViewType(int componentType) {
    // Finds the first entry whose type is not below the one asked for. This works only while the
    // entries stay in ascending order; one out of place could make itself or others impossible to
    // find.
    auto it = std::lower_bound(kViews.begin(), kViews.end(), componentType,
                               [](const Entry& e, int type) { return e.first < type; });
    // The search also stops on a gap: 128 lands on the entry for 130, so the types must be
    // compared before the name is used. A type above 705 lands on the end, which must not be read.
    return it != kViews.end() && it->first == componentType ? it->second : std::string_view();
}

// Both ends are included. Type 450 lies outside the range and so does not count, although its
// table name ends in Emitter.
bool IsEmitter(int componentType) { return componentType >= 160 && componentType <= 169; }

// A subset of the emitters: 166 sits between the beam types and is left out, so this cannot be one
// plain range.
bool IsBeam(int componentType) {
    return componentType == 165 || (componentType >= 167 && componentType <= 169);
}

bool IsPulseLaser(int componentType) { return componentType == 167; }

// Having a default view does not imply needing one: 12 is in the table but gives false here. The
// reverse holds too: 302 and 700 give true, yet DefaultViewType returns empty for them.
bool NeedsView(int componentType) {
    return (componentType >= 8 && componentType <= 11) || componentType == 21 || IsEmitter(componentType) ||
           componentType == 195 || componentType == 302 || componentType == 600 || componentType == 700 ||
           componentType == 705;
}

} // namespace bake::entities
