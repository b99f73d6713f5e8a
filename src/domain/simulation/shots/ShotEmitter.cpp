/*
 * Loads an emitter's settings, applies modifications to them and passes fire requests to the shot
 * manager. Damage is not ready after construction: it is worked out when the emitter gets an
 * owner, whose entity supplies the difficulty. Firing also needs an owner, since muzzle and
 * direction are converted from its local space.
 */
#include "domain/simulation/shots/ShotEmitter.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/shots/BackShotManager.h"

#include <charconv>

namespace Tarvok::Battle::BackEnd {

namespace {
float ParseFloatValue(const std::string& value) {
    float v = 0.0f;
    auto r = std::from_chars(value.data(), value.data() + value.size(), v);
    // Empty text and numbers out of float range end here as well. Characters after a valid number
    // are ignored, so 12.5abc reads as 12.5.
    if (r.ec != std::errc()) throw Core::LoadError("'" + value + "' is not a number");
    return v;
}
} // namespace

ShotEmitter::ShotEmitter(const Json& root)
    : BackComponent(root)
    , ControllerData(root.Get("bltController"))
    , Offset(Core::ReadVec3(root, "offset"))
    , SpeedMultipler(Core::ReadFloat(root, "spdMul", 0.0f))
    , _shotType(static_cast<ShotType>(Core::ReadInt(root, "shotType", 0)))
    , PenetrationAbility(Core::ReadInt(root, "penetration", 0))
    , _damageSrc(root.Get("dmg"), 0.0f, 0.0f) {}

void ShotEmitter::OwnerChanged() {
    // Replaces any value given through SetDamage before the owner changed.
    if (Owner()) Damage = _damageSrc.CalculateAsInt(OwnerEntity().GetDifficulty());
}

void ShotEmitter::SetLastShot(const core::Ref<class Shot>& shot) {
    // The old last shot has to be linked before _lastShot is overwritten. If it no longer exists
    // the weak reference yields null and this step is skipped.
    if (class Shot* last = _lastShot.Get()) last->NextShot = shot;
    shot->PrevShot = _lastShot;
    _lastShot = shot;
}

core::Vec3 ShotEmitter::Muzzle(core::Vec3 local) { return Owner()->LocalToWorldPosition(local); }

bool ShotEmitter::ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) {
    if (path == "_penetrationAbility") {
        // Parsed as a float and cut toward zero, so 3.7 becomes 3.
        PenetrationAbility = static_cast<int32_t>(ParseFloatValue(value));
        return true;
    }
    return BackComponent::ApplyModiffication(path, value, link);
}

SingleDirectionShotEmitter::SingleDirectionShotEmitter(const Json& root)
    : ShotEmitter(root) {
    SetTurn(Core::ReadFloat(root, "turn", 0.0f));
}

void SingleDirectionShotEmitter::SetTurn(float turn) {
    _turn = turn;
    // The rotation is cached here, so _turn must be changed through SetTurn or shots would keep
    // the old angle.
    _turnRotation = core::AngleAxis(turn, core::Vec3(0.0f, 1.0f, 0.0f));
}

void SingleDirectionShotEmitter::Shot() {
    // The turn is applied in local space before the conversion to world space, so it stays
    // relative to the owner's heading.
    Shot(Owner()->LocalToWorldDirection(core::Rotate(_turnRotation, core::Vec3(0.0f, 0.0f, 1.0f))));
}

void SingleDirectionShotEmitter::Shot(core::Vec3 dir) {
    // The direction is taken as given, in world space, without the emitter's own turn.
    BackLevel().ShotManager().SpawnShot(*this, 0, Muzzle(Offset), dir);
}

bool SingleDirectionShotEmitter::ApplyModiffication(const std::string& path, const std::string& value,
                                                    Core::Link link) {
    if (path == "_turn") {
        SetTurn(ParseFloatValue(value));
        return true;
    }
    return ShotEmitter::ApplyModiffication(path, value, link);
}

} // namespace Tarvok::Battle::BackEnd
