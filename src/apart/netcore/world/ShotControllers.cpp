/*
 * Advances a shot by one tick according to its kind. Bullets and guided shots share Fly, while
 * explosions only age.
 */
#include "apart/netcore/world/ShotControllers.h"

#include "apart/netcore/world/Components.h"

namespace Tarvok::Core::Battle {

namespace {
void Fly(SimpleShotObject& shot, float dt) {
    BaseObjectState& state = shot.ActiveState();
    // The state takes a plain speed, the velocity's length: (3, 0, 4) gives 5.
    state.Speed = glm::length(shot.ShotData.Speed);
    state.AngleSpeed = shot.ShotData.AngleSpeed;
    shot.UpdateObject(dt);
}
} // namespace

void BulletShotController::UpdateShot(SimpleShotObject& shot, float dt) { Fly(shot, dt); }

void GuidedShotController::UpdateShot(SimpleShotObject& shot, float dt) {
    // A lost target is replaced before the flight step, or cleared when there is no manager.
    if (!TargetAlive(shot.ShotData.Target.lock()))
        shot.ShotData.Target = shotManager ? shotManager->FindTargetFor(shot, shot.ShotData.TargetCategory)
                                           : std::shared_ptr<ABaseGameObject>();
    Fly(shot, dt);
    if (shotManager) shotManager->ReportMoved(shot);
}

void ExplosionShotController::UpdateShot(SimpleShotObject& shot, float dt) {
    shot.ShotData.LifeTimer += dt;
    // Without a manager the timer just keeps growing.
    if (shot.ShotData.LifeTimer >= shot.ShotData.TimeToLive && shotManager) shotManager->DeactivateShot(shot);
}

} // namespace Tarvok::Core::Battle
