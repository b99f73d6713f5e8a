/*
 * Turns a hit into a new shot by supplying the two steps that ShotModifier::OnHitHandler runs:
 * OtputShotParams picks position and direction, then GenerateNewShot hands them to FireFrom. The
 * output emitter is looked up on activation, after the base call that subscribes to hits. If the
 * lookup finds none, FireFrom returns without firing.
 */
#include "domain/simulation/modifiers/FollowUpModifiers.h"

#include "core/math/Rotation.h"
#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/shots/MoreEmitters.h"
#include "domain/simulation/shots/Shot.h"

namespace Tarvok::Battle::BackEnd {

void RicochetShotModifier::CustomActivationActions() {
    ShotModifier::CustomActivationActions();
    _emitter = OwnerEntity().GetComponentByPUID<ShotEmitter>(_targetEmitterPuid);
}

ShotModifier::ShotParams RicochetShotModifier::OtputShotParams(const Shot& shot) {
    // Centres the draw on zero before scaling: 0.75 gives (0.75 - 0.5) × 180 = 45 degrees about
    // the up axis, and 0.5 gives straight forward.
    const float turn = (BackLevel().SpreadRandom().Value01() - 0.5f) * 180.0f;
    return {shot.Position, core::Rotate(core::AngleAxis(turn, core::kVecUp), core::kVecForward)};
}

void RicochetShotModifier::GenerateNewShot(Shot&, const ShotParams& params) { FireFrom(_emitter, params); }

void MIRVShotModifier::CustomActivationActions() {
    ShotModifier::CustomActivationActions();
    _emitter = OwnerEntity().GetComponentByPUID<SprayShotEmitter>(_targetEmitterPuid);
}

ShotModifier::ShotParams MIRVShotModifier::OtputShotParams(const Shot& shot) {
    return {shot.Position, core::Vec3(shot.Direction().x, shot.Direction().y, 0.0f)};
}

void MIRVShotModifier::GenerateNewShot(Shot&, const ShotParams& params) { FireFrom(_emitter, params); }

ExplosiveShotModifier::ExplosiveShotModifier(const Json& root)
    : ShotModifier(root)
    , _explChance(Core::ReadSpline(root, "explChance"))
    , _maxDistance(Core::ReadFloat(root, "maxDistance", 0.0f)) {}

void ExplosiveShotModifier::CustomActivationActions() {
    ShotModifier::CustomActivationActions();
    _emitter = GetInputEmitter(0);
}

} // namespace Tarvok::Battle::BackEnd
