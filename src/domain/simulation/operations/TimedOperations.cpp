/*
 * Runs operations that take several frames, and a trigger that waits for destroyables. Execute
 * records the starting state and sets _active; Update then advances a timer until the time is up.
 * The two rotations finish by running their linked operations first and their commands second,
 * both resolved during linking, and hold still while Paused.
 */
#include "domain/simulation/operations/TimedOperations.h"

#include "core/math/Rotation.h"
#include "core/math/Scalar.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/damage/Destroyable.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

namespace {

// A PUID that names no operation may leave a null entry, which RunAll skips.
std::vector<Operation*> ReadOperations(const Json& root, const char* key, EntityBack& entity) {
    std::vector<Operation*> list;
    Json items = root.Get(key);
    for (size_t i = 0; i < items.Size(); ++i)
        list.push_back(entity.GetComponentByPUID<Operation>(Core::ItemInt(items.At(i), 0)));
    return list;
}

void RunAll(const std::vector<Operation*>& operations) {
    for (Operation* op : operations)
        if (op) op->Execute();
}

float Dt(const BackComponent& c) { return c.BackLevel().CurrentInterval.DeltaTime; }

} // namespace

Operation_ChangeLocalPosition::Operation_ChangeLocalPosition(const Json& root)
    : Operation(root)
    , _newPosition(Core::ReadVec3(root, "newPosition"))
    , _changeTime(Core::ReadFloat(root, "changeTime", 0.0f))
    , _changeCurve(Core::ReadSpline(root, "changeCurve")) {}

void Operation_ChangeLocalPosition::Execute() {
    _active = true;
    _timer = 0.0f;
    // Each run starts from where the object is now, so executing again in mid-move restarts the
    // timer without a jump.
    _startPos = Owner()->LocalPosition;
}

void Operation_ChangeLocalPosition::Update() {
    if (!_active) return;
    // This test also keeps a zero _changeTime out of the division below.
    if (_timer < _changeTime) {
        const float k = core::Clamp01(_changeCurve.Evaluate(_timer / _changeTime));
        Owner()->SetLocalPosition(_startPos + (_newPosition - _startPos) * k);
        _timer += Dt(*this);
    } else {
        _active = false;
    }
}

Operation_RotateOwner::Operation_RotateOwner(const Json& root)
    : Operation(root)
    , _rotateAxis(Core::ReadVec3(root, "rotateAxis"))
    , _randomChangeSign(Core::ReadInt(root, "changeSign", 0) > 0)
    , _rotateTime(Core::ReadFloat(root, "rotateTime", 0.0f))
    , _changeCurve(Core::ReadSpline(root, "changeCurve"))
    , _onFinishCommands(root.Get("cmdOnFinish")) {}

void Operation_RotateOwner::CustomLinkProcess(const Json& root) {
    _finishOperation = ReadOperations(root, "onFinish", OwnerEntity());
    _onFinishCommands.ProccessLinks(OwnerEntity());
}

// Works as a toggle: a call during a turn stops it through ForcedStop, even if the component is
// inactive, while a new turn needs it active.
void Operation_RotateOwner::Execute() {
    if (_active) {
        ForcedStop();
        return;
    }
    if (!IsActive()) return;
    _active = true;
    _timer = 0.0f;
    _currentRot = core::ToEuler(Owner()->LocalRotation);
    if (_randomChangeSign) {
        // Each start draws three numbers, also for axes that are zero, so the level's random
        // sequence advances by the same amount every time.
        for (int i = 0; i < 3; ++i)
            _rotateAxis[i] *= BackLevel().SpreadRandom().Value01() - 0.5f >= 0.0f ? 1.0f : -1.0f;
    }
}

void Operation_RotateOwner::Update() {
    if (!_active || Paused) return;
    const float dt = Dt(*this);
    if (_timer <= _rotateTime) {
        // The curve scales the turning speed, not the angle: an axis value of 90, a curve value of
        // 0.5 and a step of 0.02 add 0.9 degrees. With a zero _rotateTime, one step is made at the
        // curve's value for 1.
        const float k = _changeCurve.Evaluate(_rotateTime > 0.0f ? _timer / _rotateTime : 1.0f);
        for (int i = 0; i < 3; ++i) {
            if (_rotateAxis[i] != 0.0f) _currentRot[i] += k * _rotateAxis[i] * dt;
            _currentRot[i] = std::fmod(_currentRot[i], 360.0f);
        }
        Owner()->SetRotation(core::Normalized(core::Euler(_currentRot)));
        _timer += dt;
        return;
    }
    // _active is still true while these run, so an operation here that executes this one reaches
    // ForcedStop and does not start a new turn.
    RunAll(_finishOperation);
    _onFinishCommands.Execute(*this);
    _active = false;
}

Operation_RotateToIdentity::Operation_RotateToIdentity(const Json& root)
    : Operation(root)
    , _rotateSpeed(Core::ReadFloat(root, "_rotateSpeed", 0.0f))
    , _onStopCommands(root.Get("cmdOnStop")) {}

void Operation_RotateToIdentity::CustomLinkProcess(const Json& root) {
    _stopOperation = ReadOperations(root, "onStop", OwnerEntity());
    _onStopCommands.ProccessLinks(OwnerEntity());
}

void Operation_RotateToIdentity::CustomStartAction() {
    _active = false;
    _timer = 0.0f;
    // The rotation to return to is the one held at start, which need not be the identity.
    _startQ = Owner()->LocalRotation;
}

void Operation_RotateToIdentity::Execute() {
    if (_active || !IsActive()) return;
    _currentQ = Owner()->LocalRotation;
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. A dot of 0.7071 gives 90 degrees, which takes 2 seconds at a speed of 45. When
    // already in place, the method returns and no stop commands run.
    const float dot = std::fabs(glm::dot(_currentQ, _startQ));
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * 57.29578f;
    if (angle < std::numeric_limits<float>::min() || _rotateSpeed <= 0.0f) return;
    _timer = 0.0f;
    _active = true;
    _timeToStartRot = angle / _rotateSpeed;
}

void Operation_RotateToIdentity::Update() {
    if (!_active || Paused) return;
    if (_timer < _timeToStartRot) {
        Owner()->SetRotation(core::Slerp(_currentQ, _startQ, _timer / _timeToStartRot));
        _timer += Dt(*this);
        return;
    }
    RunAll(_stopOperation);
    _onStopCommands.Execute(*this);
    _active = false;
}

ExecuteAfterDestroy::ExecuteAfterDestroy(const Json& root)
    : BackComponent(root)
    , _commands(root.Get("cmd"))
    , _minCount(Core::ReadInt(root, "minCnt", 0)) {}

void ExecuteAfterDestroy::CustomLinkProcess(const Json& root) {
    _commands.ProccessLinks(OwnerEntity());
    Json list = Core::RequiredArray(root, "trg");
    for (size_t i = 0; i < list.Size(); ++i) {
        auto* target = OwnerEntity().GetComponentByPUID<Destroyable>(Core::ItemInt(list.At(i), 0));
        // Failing at link time lets Update use the targets without null checks.
        if (!target) throw std::runtime_error("'trg' must name destroyables of the entity");
        _targets.push_back(target);
    }
}

// Counts anew each frame until _minCount targets are destroyed. A target listed twice counts
// twice, and a minimum of 0 fires on the first Update.
void ExecuteAfterDestroy::Update() {
    if (_faired) return;
    int32_t destroyed = 0;
    for (Destroyable* t : _targets)
        destroyed += t->IsDestroyed ? 1 : 0;
    if (destroyed < _minCount) return;
    // Set before Action, so an Update reached from the commands cannot fire it again.
    _faired = true;
    Action();
}

} // namespace Tarvok::Battle::BackEnd
