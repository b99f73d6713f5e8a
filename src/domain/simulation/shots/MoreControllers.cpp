/*
 * Times the shots of the stream and burst controllers and serves the plane's weapon mount points.
 * Both controllers count their delays down by the step's DeltaTime in Update and call Shot when
 * one runs out, at most once per update from their own timers. Valley starts firing without
 * waiting for the running delay.
 */
#include "domain/simulation/shots/MoreControllers.h"

#include "core/math/VectorText.h"
#include "domain/simulation/backend/LevelBackend.h"

namespace Tarvok::Battle::BackEnd {

ContinuesShotController::ContinuesShotController(const Json& root)
    : IntervalShotController(root)
    , _queueInterval(Core::ReadFloat(root, "queueInterval", 0.0f))
    , _queueLength(Core::ReadFloat(root, "queueLength", 0.0f)) {
    BindField("_queueInterval", _queueInterval);
    BindField("_queueLength", _queueLength);
}

void ContinuesShotController::CustomStartAction() {
    IntervalShotController::CustomStartAction();
    // The stream waits for the start delay plus one interval: 1 and 2 seconds give a first stream
    // shot after about 3.
    queueDelay = _startDelay + _queueInterval;
    currentQueueLength = _queueLength;
}

void ContinuesShotController::Update() {
    IntervalShotController::Update();
    // An interval below -1 switches the stream off and leaves only the firing of the base
    // controller.
    if (_queueInterval < -1.0f) return;
    const float dt = BackLevel().CurrentInterval.DeltaTime;
    queueDelay -= dt;
    if (queueDelay > 0.0f) return;
    if (currentQueueLength <= 0.0f) currentQueueLength = _queueLength;
    // Still zero after the refill means _queueLength itself is not positive, so no stream shot is
    // fired and the delay moves on by one interval.
    if (currentQueueLength <= 0.0f) {
        queueDelay += _queueInterval;
        return;
    }
    currentQueueLength -= dt;
    Shot();
}

void ContinuesShotController::Valley() {
    IntervalShotController::Valley();
    // With the delay at zero, the next Update starts the stream with its full length, if the
    // stream is enabled.
    queueDelay = 0.0f;
    currentQueueLength = _queueLength;
}

BurstShotController::BurstShotController(const Json& root)
    : ShotController(root)
    , _burstInterval(Core::ReadFloat(root, "burstIval", 0.0f))
    , _burstLength(Core::ReadInt(root, "burstLength", 0))
    , _shotInterval(Core::ReadFloat(root, "shotIval", 0.0f)) {
    BindField("_burstInterval", _burstInterval);
    BindField("_shotInterval", _shotInterval);
    BindField("_burstLength", _burstLength);
}

void BurstShotController::CustomStartAction() {
    idleDelay = _startDelay - _shotInterval;
    _bursting = false;
}

void BurstShotController::StartBurst() {
    _currentBurstLength = 1;
    Shot();
    _bursting = true;
    // idleDelay is zero or below here, so adding it carries the overshoot into the first gap: 0.2
    // with an overshoot of 0.01 waits 0.19, which keeps the rhythm from drifting.
    shotDelay = _shotInterval + idleDelay;
}

void BurstShotController::Update() {
    const float dt = BackLevel().CurrentInterval.DeltaTime;
    if (!_bursting) {
        // A burst interval of zero or less stops bursts from starting on their own; Valley can
        // still start one.
        if (_burstInterval <= 0.0f) return;
        idleDelay -= dt;
        if (idleDelay <= 0.0f) StartBurst();
        return;
    }
    shotDelay -= dt;
    if (shotDelay > 0.0f) return;
    Shot();
    ++_currentBurstLength;
    // StartBurst already counted the first shot. With _burstLength 3, the counts 2 and 3 are
    // reached here, and the third shot ends the burst.
    if (_currentBurstLength < _burstLength) {
        shotDelay += _shotInterval;
    } else {
        _bursting = false;
        // shotDelay is zero or negative at this point, so the pause is shortened by the time
        // already overrun.
        idleDelay = _burstInterval + shotDelay;
    }
}

void BurstShotController::Valley() {
    // Clears any remaining wait, so StartBurst uses exactly one shot interval for the first gap. A
    // burst already running starts its count again.
    idleDelay = 0.0f;
    StartBurst();
}

PlayerCustomWeaponController::PlayerCustomWeaponController(const Json& root)
    : BackComponent(root)
    , primaryWeaponSlot(Core::ReadVec3(root, "primaryWeaponSlot")) {
    Json slots = root.Get("secondaryWeaponSlots");
    for (size_t i = 0; i < slots.Size(); ++i) {
        auto v = core::ParseVec3(slots.At(i).AsString());
        // Text that does not parse still takes up a slot, as a zero vector, so the later slots
        // keep their index.
        secondaryWeaponSlots.push_back(v ? *v : core::Vec3(0.0f));
    }
}

// An index outside the list, negative ones included, gives the zero vector.
core::Vec3 PlayerCustomWeaponController::GetSecondaryWeaponSlot(int32_t idx) const {
    if (idx < 0 || idx >= GetSecondarySlotsCount()) return core::Vec3(0.0f);
    return secondaryWeaponSlots[static_cast<size_t>(idx)];
}

bool PlayerCustomWeaponController::ApplyModiffication(const std::string& path, const std::string& value,
                                                      Core::Link link) {
    if (path == "_primaryWeaponSlot") {
        // Text that does not parse leaves the old slot in place, yet the path still counts as
        // handled.
        if (auto v = core::ParseVec3(value)) primaryWeaponSlot = *v;
        return true;
    }
    if (path == "_secondaryWeaponSlots") return true;
    return BackComponent::ApplyModiffication(path, value, link);
}

} // namespace Tarvok::Battle::BackEnd
