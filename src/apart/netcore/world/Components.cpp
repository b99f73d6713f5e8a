/*
 * Runs the time-driven behaviour of weapons, spawners and animators. Update advances a component's
 * timers, while Action does its one-off deed: a shot, a spawn or a clip start. Results leave
 * through callbacks or are written straight into the Owner, so the code checks both before use. A
 * weapon's Update never fires by itself; it only reloads, picks a target and aims.
 */
#include "apart/netcore/world/Components.h"

#include "apart/netcore/world/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Core::Battle {

// Objects without health count as alive for as long as they are active.
bool TargetAlive(const std::shared_ptr<ABaseGameObject>& target) {
    if (!target || !target->Active()) return false;
    auto* destroyable = dynamic_cast<DestroyableGameObject*>(target.get());
    return !destroyable || destroyable->Health > 0;
}

void WeaponComponent::Action(int shotUniqueID) {
    // With 0.5 seconds between shots and updates of 0.2, the timer goes 0.3, 0.1, -0.1, so the
    // next shot can leave after the third update.
    if (shotTimer > 0) return;
    shotTimer = SecondsBetweenShots;
    if (CreateShotCallback && Owner) {
        // The callback takes the id by reference, so it gets a local copy and any change to it
        // stays here.
        int id = shotUniqueID;
        CreateShotCallback(id, Owner->Position + StartShotPosition, StartShotAngle, *this);
    }
}

void WeaponComponent::Update(float deltaTime) {
    shotTimer -= deltaTime;
    if (!TargetAlive(Target.lock()))
        Target = FindTargetCallback && Owner ? FindTargetCallback(*Owner, TargetCategory)
                                             : std::shared_ptr<ABaseGameObject>();
    RotateWeapon(deltaTime);
}

// Aims in the ground plane, so the y of these 2D vectors holds world z. A zero-length vector has
// no direction and would normalise to NaN, hence the early return.
void WeaponComponent::RotateWeapon(float deltaTime) {
    const std::shared_ptr<ABaseGameObject> target = Target.lock();
    if (!target || !Owner) return;
    core::Vec2 toTarget(target->Position.x - Owner->Position.x, target->Position.z - Owner->Position.z);
    core::Vec2 mount(StartShotPosition.x, StartShotPosition.z);
    if (glm::length(toTarget) == 0 || glm::length(mount) == 0) return;
    toTarget = glm::normalize(toTarget);
    mount = glm::normalize(mount);
    // Measured the way turns are applied: positive turns +z toward +x.
    const float turn =
        glm::degrees(std::atan2(mount.y * toTarget.x - mount.x * toTarget.y, glm::dot(mount, toTarget)));
    // At 90 degrees per second and 0.1 seconds the limit is 9, so a turn of 40 applies 9 and
    // leaves 31. The absolute value keeps the clamp bounds in order for a negative rate.
    const float limit = std::fabs(RotationPerSecond * deltaTime);
    const float applied = std::clamp(turn, -limit, limit);
    currentAngle += applied;
    // The mount must turn by the same amount as the angle, because the next update measures the
    // remaining turn from it.
    StartShotPosition = RotateY(StartShotPosition, applied);
    StartShotAngle = currentAngle;
    Owner->Angle(currentAngle);
}

void SpawnerComponent::Action(int) {
    if (!SpawnObjectCallback || !Owner) return;
    const float heading = Owner->Angle();
    switch (SpawnerData.SpawnerMode) {
    case ESpawnerMode::esm_Single:
        SpawnObjectCallback(*this, Owner->Position, heading);
        break;
    case ESpawnerMode::esm_Spray:
        // A heading of 90 sends objects at 75, 90 and 105.
        for (float turn : {-kSprayDegrees, 0.0f, kSprayDegrees})
            SpawnObjectCallback(*this, Owner->Position, heading + turn);
        break;
    case ESpawnerMode::esm_Radial:
        // Eight steps of 45 degrees, the first along the owner's heading.
        for (int i = 0; i < kRadialCount; ++i)
            SpawnObjectCallback(*this, Owner->Position,
                                heading + 360.0f * static_cast<float>(i) / kRadialCount);
        break;
    }
}

void SpawnerComponent::Update(float deltaTime) {
    if (!spawnedOnce) {
        spawnedOnce = true;
        spawnTimer = SpawnerData.SpawnPeriod;
        Action(0);
        return;
    }
    if (SpawnerData.SpawnPeriod <= 0) return;
    spawnTimer -= deltaTime;
    // One spawn an update at most, however long the update.
    if (spawnTimer > 0) return;
    // The overshoot carries over: with a period of 2, a timer at -0.5 restarts at 1.5. At -3 it
    // would become -1 and is raised to 0, so a long stall builds no backlog.
    spawnTimer = std::max(spawnTimer + SpawnerData.SpawnPeriod, 0.0f);
    Action(0);
}

void AnimatorComponent::Action(int clipIndex) {
    if (!Owner) return;
    std::shared_ptr<TarvokAnimationClip> clip = Owner->GetClipByIndex(clipIndex);
    if (!clip) return;
    Owner->SetNewAnimationClip(clip->SceneClipName);
    // Played again, the clip runs back from its end: its time starts over either way.
    Owner->animationState.AnimationProgress = 0;
}

void AnimatorComponent::Update(float deltaTime) {
    if (!Owner) return;
    AnimationState& state = Owner->animationState;
    if (!state.clip || state.clip->MaxFrameIndex() < 0) return;
    state.AnimationProgress += deltaTime;
    const int last = state.clip->MaxFrameIndex();
    // At 10 frames a second with last frame 20, 0.55 seconds gives frame 5, or 15 when reverted.
    const int frames = std::min(static_cast<int>(state.AnimationProgress * state.clip->FrameRate), last);
    state.AnimationStep = state.RevertPlaying ? last - frames : frames;
}

} // namespace Tarvok::Core::Battle
