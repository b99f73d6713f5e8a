/*
 * Carries out the firing patterns. The shotgun and barrel emitters spawn through the level's shot
 * manager, the Gatling emitter passes one direction to its base class, and the trigger emitter
 * switches a HitTrigger on for a time instead. Barrel emitters split the work: a derived class
 * fills _emitPoints, and the shared Shot chooses which of them fire. Spread is drawn from the
 * level's SpreadRandom, so adding or reordering draws changes the results of later ones.
 */
#include "domain/simulation/shots/MoreEmitters.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/entities/BackComponentException.h"
#include "domain/simulation/shots/BackShotManager.h"
#include "domain/simulation/triggers/Trigger.h"

#include <charconv>

namespace Tarvok::Battle::BackEnd {

namespace {
// Gives the name used in the error text, or null for a number without one, in which case the
// caller prints the number.
const char* VolleyName(int32_t v) {
    switch (v) {
    case 1:
        return "AllInTime";
    case 2:
        return "Random";
    case 3:
        return "PingPong";
    case 4:
        return "Sequental";
    default:
        return nullptr;
    }
}
} // namespace

PlayerGathlingShotEmitter::PlayerGathlingShotEmitter(const Json& root)
    : SingleDirectionShotEmitter(root)
    , _distortion(Core::ReadFloat(root, "distortion", 0.0f))
    , _rateBoost(Core::ReadFloat(root, "rateBoost", 0.0f)) {}

void PlayerGathlingShotEmitter::Shot() {
    // The turn is applied around the local up axis before the change to world space, so it follows
    // the owner's rotation.
    core::Vec3 dir = Owner()->LocalToWorldDirection(
        core::Rotate(core::AngleAxis(Turn(), core::kVecUp), core::kVecForward));
    // The sideways offset is added along world x, after the conversion, so the owner's rotation
    // does not turn it.
    dir += core::Vec3(1.0f, 0.0f, 0.0f) * BackLevel().SpreadRandom().Range(-_distortion, _distortion);
    SingleDirectionShotEmitter::Shot(dir);
}

ShotgunShotEmitter::ShotgunShotEmitter(const Json& root)
    : ShotEmitter(root)
    , _shotDispersionAngle(Core::ReadFloat(root, "dispersion", 0.0f))
    , _shotDispersionSpeed(Core::ReadFloat(root, "dispSpeed", 0.0f))
    , _shotCount(Core::ReadInt(root, "shotCount", 0)) {}

void ShotgunShotEmitter::Shot() {
    // Kept aside because the loop overwrites SpeedMultipler for each pellet. Every pellet is
    // worked out from this value, so the reductions do not build up.
    const float m = SpeedMultipler;
    const core::Vec3 p = Muzzle(Offset);
    const core::Vec3 f = Owner()->LocalToWorldDirection(core::kVecForward);
    const core::Vec3 a = Owner()->LocalToWorldDirection(core::kVecUp);
    for (int32_t b = 0; b < _shotCount; ++b) {
        const float angle = BackLevel().SpreadRandom().Range(-_shotDispersionAngle, _shotDispersionAngle);
        const core::Vec3 d = core::Rotate(core::AngleAxis(angle, a), f);
        // SpawnShot copies the speed from the emitter, so it has to be set before the call. With m
        // 2, a draw of 0.4 and a dispersion of 0.5, the pellet gets 2 - 2 * 0.4 * 0.5 = 1.6.
        SpeedMultipler = m - m * BackLevel().SpreadRandom().Value01() * _shotDispersionSpeed;
        BackLevel().ShotManager().SpawnShot(*this, static_cast<uint8_t>(b), p + d, d);
    }
    // Without this the next volley would start from the last pellet's speed.
    SpeedMultipler = m;
}

MultyBarrelShotEmitter::MultyBarrelShotEmitter(const Json& root)
    : ShotEmitter(root)
    , _shotVolleyType(Core::ReadInt(root, "volley", 1)) {
    // Only the random volley draws from _randomizer, so the other types skip the seeding.
    if (_shotVolleyType == static_cast<int32_t>(ShotEmitVolley::Random)) _randomizer.SetByTicks();
}

// Fires one barrel: its position is added to the emitter's Offset, its direction is turned to
// world space, and a random world x offset of up to _distortion is added.
void MultyBarrelShotEmitter::FireBarrel(const Barrel& barrel) {
    const core::Vec3 position = Muzzle(Offset + barrel.Position);
    core::Vec3 direction = Owner()->LocalToWorldDirection(barrel.Direction);
    direction += core::Vec3(1.0f, 0.0f, 0.0f) * BackLevel().SpreadRandom().Range(-_distortion, _distortion);
    BackLevel().ShotManager().SpawnShot(*this, barrel.Id, position, direction);
}

void MultyBarrelShotEmitter::Shot() {
    // Also protects the modulo below from a count of zero.
    if (_emitPoints.empty()) return;
    const int32_t count = static_cast<int32_t>(_emitPoints.size());
    switch (static_cast<ShotEmitVolley>(_shotVolleyType)) {
    case ShotEmitVolley::AllInTime:
        for (const Barrel& b : _emitPoints)
            FireBarrel(b);
        break;
    case ShotEmitVolley::Random:
        FireBarrel(_emitPoints[static_cast<size_t>(_randomizer.Range(0, count))]);
        break;
    case ShotEmitVolley::Sequental:
        // Raised before use, so three barrels fire in the order 1, 2, 0, 1.
        ++valleyIndex;
        FireBarrel(_emitPoints[static_cast<size_t>(valleyIndex % count)]);
        break;
    default: {
        // Any type not handled above ends in an exception: 3 is reported as PingPong, 7 simply as
        // 7.
        const char* name = VolleyName(_shotVolleyType);
        throw BackComponentException(std::string("Unknown shot valleyType ") +
                                         (name ? name : std::to_string(_shotVolleyType).c_str()),
                                     this);
    }
    }
}

LinearArrayShotEmitter::LinearArrayShotEmitter(const Json& root)
    : MultyBarrelShotEmitter(root) {
    const int32_t width = Core::ReadInt(root, "width", 0);
    const int32_t height = Core::ReadInt(root, "height", 0);
    const float stepX = Core::ReadFloat(root, "stepx", 0.0f);
    const float stepY = Core::ReadFloat(root, "stepy", 0.0f);
    _distortion = Core::ReadFloat(root, "distortion", 0.0f);
    // Barrel ids are stored in a uint8_t, which has room for the 256 values 0 to 255.
    if (width * height > 256) throw Core::LoadError("a linear array holds at most 256 barrels");
    // A zero width or height gives an empty list, and Shot then fires nothing.
    _emitPoints.resize(static_cast<size_t>(std::max(width * height, 0)));
    for (int32_t i = 0; i < width; ++i) {
        for (int32_t j = 0; j < height; ++j) {
            // Numbers the grid row by row: with width 4, column 1 of row 2 gets 1 + 4 * 2 = 9.
            const int32_t id = i + width * j;
            _emitPoints[static_cast<size_t>(id)] =
                Barrel{static_cast<uint8_t>(id), core::Vec3(stepX * i, stepY * j, 0.0f), core::kVecForward};
        }
    }
}

SprayShotEmitter::SprayShotEmitter(const Json& root)
    : MultyBarrelShotEmitter(root)
    , _ark(Core::ReadFloat(root, "ark", 0.0f))
    , _shotsNumber(static_cast<uint32_t>(std::max(Core::ReadInt(root, "shots", 0), 0)))
    , _radius(Core::ReadFloat(root, "radius", 0.0f)) {
    // Negative data was raised to 0 before the unsigned cast, so it fails here instead of turning
    // into a huge count. The limit also keeps the divisor in CustomStartAction above zero.
    if (_shotsNumber < 2)
        throw BackComponentException("SprayShotEmitter._shotsNumber must be not least than 2", this);
}

void SprayShotEmitter::CustomStartAction() {
    // The fan is built once; a later start keeps the existing barrels.
    if (!_emitPoints.empty()) return;
    // The angles run from -_ark in equal steps and stop one step short of +_ark: _ark 40 with 4
    // shots gives -40, -20, 0 and 20.
    const float step = 2.0f * _ark / static_cast<float>(_shotsNumber);
    const core::Vec3 axis = Owner()->LocalToWorldDirection(core::kVecUp);
    for (uint32_t id = 0; id < _shotsNumber; ++id) {
        const float angle = -_ark + static_cast<float>(id) * step;
        const core::Vec3 d = core::Rotate(core::AngleAxis(angle, axis), core::kVecForward);
        _emitPoints.push_back(Barrel{static_cast<uint8_t>(id), Offset + d * _radius, d});
    }
}

void SprayShotEmitter::Shot(core::Vec3 dir) {
    _startVector = dir;
    Shot();
}

// The barrels are worked out from these values in CustomStartAction, so a change has an effect on
// them only if it arrives before that.
bool SprayShotEmitter::ApplyModiffication(const std::string& path, const std::string& value,
                                          Core::Link link) {
    if (path == "_ark") {
        // Text that is not a number leaves _ark as it was.
        std::from_chars(value.data(), value.data() + value.size(), _ark);
        return true;
    }
    if (path == "_shotNumber") {
        // Starting from 0 makes unreadable text fail the check below, just like a count that is
        // too small.
        uint32_t n = 0;
        std::from_chars(value.data(), value.data() + value.size(), n);
        if (n < 2)
            throw BackComponentException("SprayShotEmitter._shotsNumber must be not least than 2", this);
        _shotsNumber = n;
        return true;
    }
    return MultyBarrelShotEmitter::ApplyModiffication(path, value, link);
}

TriggerShotEmitter::TriggerShotEmitter(const Json& root)
    : ShotEmitter(root)
    , _shotDuration(Core::ReadFloat(root, "dur", 0.0f))
    , objId(Core::ReadInt(root, "triggerID", 0)) {}

void TriggerShotEmitter::Shot() {
    // The trigger is looked up at the first shot rather than at load, and the lookup is repeated
    // on later shots as long as none is found.
    if (!_shotTrigger) {
        _shotTrigger = OwnerEntity().GetComponentByPUID<HitTrigger>(objId);
        // The cast gives null for a missing trigger as well as for one of another kind, so a
        // single test covers both.
        if (auto* enemyTrigger = dynamic_cast<EnemyHitTrigger*>(_shotTrigger)) enemyTrigger->SetEmitter(this);
    }
    if (_shotTrigger) _shotTrigger->Activate();
    BackLevel().RegisterComponentEvent(*this);
    // Firing again while active restarts the full duration.
    _shotLife = 0.0f;
    _isShotActive = true;
}

void TriggerShotEmitter::Update() {
    if (!_isShotActive) return;
    _shotLife += BackLevel().CurrentInterval.DeltaTime;
    // A duration of zero or less never times out here. With 0.5 and steps of 0.2, the life reaches
    // 0.2, 0.4 and 0.6, so the third update switches the trigger off.
    if (_shotDuration > 0.0f && _shotLife >= _shotDuration) {
        if (_shotTrigger) _shotTrigger->Deactivate();
        BackLevel().RegisterComponentEvent(*this);
        _isShotActive = false;
    }
}

} // namespace Tarvok::Battle::BackEnd
