/*
 * Runs a weapon's aiming and firing. Update counts down the reload, replaces a lost target and
 * turns the mount; Action fires through the shot callback from the position and angle that the
 * last turn left behind.
 */
#include "battle/netcore/world/Components.h"

#include "battle/netcore/world/GameObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarvok::Core::Battle {

bool TargetAlive(const std::shared_ptr<ABaseGameObject>& target) {
    // An object that is not destroyable has no health to check, so being active is enough.
    if (!target || !target->Active()) return false;
    auto* destroyable = dynamic_cast<DestroyableGameObject*>(target.get());
    return !destroyable || destroyable->Health > 0;
}

void WeaponComponent::Action(int shotUniqueID) {
    if (shotTimer > 0) return;
    // The timer runs below zero while the weapon is idle; setting it, not adding to it, keeps idle
    // time from buying extra shots.
    shotTimer = SecondsBetweenShots;
    if (CreateShotCallback && Owner) {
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

void WeaponComponent::RotateWeapon(float deltaTime) {
    const std::shared_ptr<ABaseGameObject> target = Target.lock();
    if (!target || !Owner) return;
    core::Vec2 toTarget(target->Position.x - Owner->Position.x, target->Position.z - Owner->Position.z);
    core::Vec2 mount(StartShotPosition.x, StartShotPosition.z);
    // Normalizing a zero vector would divide by zero, so a target straight above or a mount on the
    // axis leaves the aim as it is.
    if (glm::length(toTarget) == 0 || glm::length(mount) == 0) return;
    toTarget = glm::normalize(toTarget);
    mount = glm::normalize(mount);
    // Measured the way turns are applied: positive turns +z toward +x.
    const float turn =
        glm::degrees(std::atan2(mount.y * toTarget.x - mount.x * toTarget.y, glm::dot(mount, toTarget)));
    // At 90 degrees a second and a 0.1 s step the limit is 9: a mount along +z with its target
    // along +x needs +90 and gets 9 this step.
    const float limit = std::fabs(RotationPerSecond * deltaTime);
    const float applied = std::clamp(turn, -limit, limit);
    currentAngle += applied;
    // The muzzle offset turns by the step alone, while the shot angle and the owner take the
    // accumulated angle.
    StartShotPosition = RotateY(StartShotPosition, applied);
    StartShotAngle = currentAngle;
    Owner->Angle(currentAngle);
}

void SpawnerComponent::Action(int) { throw std::logic_error("The method or operation is not implemented."); }
void AnimatorComponent::Action(int) { throw std::logic_error("The method or operation is not implemented."); }
void AnimatorComponent::Update(float) {
    throw std::logic_error("The method or operation is not implemented.");
}

} // namespace Tarvok::Core::Battle
