/*
 * Runs a boss fight as a chain of phases and tilts or drops the boss as its parts are lost. The
 * controller keeps one phase current while any component that the phase checks is active, then
 * moves to the next, and after the last one runs a closing operation. Phases read their wiring
 * from JSON on first use, turning relative ids into components of their own entity. The tilt lives
 * in a shared roll helper whose timers rest at the reaction time and start when set to zero. All
 * timers advance by the level's update interval.
 */
#include "domain/simulation/bosses/BossPhases.h"

#include "core/math/Rotation.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/operations/Operations.h"
#include "domain/simulation/shots/ShotController.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

namespace {

// An id of 0 or one that finds no component gives null, so optional wiring may be left out. A
// component of the wrong kind throws with the JSON key in the message.
template <class T>
T* Typed(EntityBack& entity, int32_t puid, const char* key) {
    if (puid == 0) return nullptr;
    BackComponent* c = entity.GetComponentByRelativePUID(puid);
    if (!c) return nullptr;
    auto* typed = dynamic_cast<T*>(c);
    if (!typed) throw std::runtime_error(std::string("'") + key + "' names a component of another kind");
    return typed;
}

// Unresolved ids stay in the list as null, keeping its positions equal to those in the JSON: ids
// 4, 0 and 7 give three entries with the middle one null. Users of the list must test each entry.
template <class T>
std::vector<T*> TypedList(EntityBack& entity, const Json& map, const char* key) {
    std::vector<T*> list;
    Json items = map.Get(key);
    for (size_t i = 0; i < items.Size(); ++i)
        list.push_back(Typed<T>(entity, Core::ItemInt(items.At(i), 0), key));
    return list;
}

float Dt(const BackComponent& c) { return c.BackLevel().CurrentInterval.DeltaTime; }

} // namespace

// Returns true while a tilt is still running. A side is idle once its timer has reached
// reactionTime; a reactionTime of 0 leaves both idle and never reaches the division.
bool StallRoll::ExecuteStall(BackendObject& owner, float dt) {
    const float t = reactionTime;
    float r = 0.0f;
    float l = 0.0f;
    if (rightTimer < t) {
        // Right tilts negative and left positive, so losses on both sides work against each other.
        // With a reaction time of 2, a timer of 0.5, a curve value of 0.5 there and a limit of 20,
        // the right side gives -10.
        r = -rightValue.Evaluate(rightTimer / t) * rightLimit;
        rightTimer += dt;
    }
    if (leftTimer < t) {
        l = leftValue.Evaluate(leftTimer / t) * leftLimit;
        leftTimer += dt;
    }
    // Tested after the timers advance, so the step that ends the last tilt sets no rotation and
    // the owner keeps the previous angle.
    if (rightTimer < t || leftTimer < t) {
        const float angle = std::max(std::min(r + l, leftLimit), -rightLimit);
        owner.SetRotation(core::Euler(0.0f, 0.0f, angle));
        return true;
    }
    return false;
}

void APhaseController::EnsureRead() {
    if (Inited) return;
    // Set before the read, so a call that comes back here during ParseCommon does not start a
    // second one.
    Inited = true;
    ParseCommon(Data1);
}

// One active component is enough to hold the phase. Null entries are ignored, and an empty list
// gives false at once, which ends the phase at the controller's next update.
bool APhaseController::CheckPhaseConditions() {
    EnsureRead();
    for (BackComponent* c : _checkedComponents)
        if (c && c->IsActive()) return true;
    return false;
}

std::vector<BackComponent*> APhaseController::ReadComponents(const Json& map, const char* key) {
    return TypedList<BackComponent>(OwnerEntity(), map, key);
}

Operation* APhaseController::ReadOperation(const Json& map, const char* key) {
    // A missing key reads as 0 and so gives null, which makes every operation read this way
    // optional.
    return Typed<Operation>(OwnerEntity(), Core::ReadInt(map, key, 0), key);
}

void BossPhaseController::Update() {
    // Ids can be resolved only through the owning entity, so the wiring waits for the first update
    // that has an owner.
    if (!inited && Owner()) {
        inited = true;
        if (_data.Has("phases")) _phases = TypedList<APhaseController>(OwnerEntity(), _data, "phases");
        _onStop = Typed<Operation>(OwnerEntity(), Core::ReadInt(_data, "onStop", 0), "onStop");
        if (!_phases.empty()) ChangePhase(0);
    }
    if (_phases.empty() || _activePhase < 0) return;
    APhaseController* phase = _phases[static_cast<size_t>(_activePhase)];
    if (!phase || phase->CheckPhaseConditions()) return;
    // With three phases the index goes 0, 1, 2; at 2 there is no next one and the closing steps
    // below run.
    if (_activePhase + 1 < static_cast<int32_t>(_phases.size())) {
        ChangePhase(_activePhase + 1);
        return;
    }
    phase->Stop();
    // The negative index makes later updates return early, so _onStop is executed once.
    _activePhase = -1;
    if (_onStop) _onStop->Execute();
}

// The old phase is stopped and deactivated before the new one is activated, so its closing
// operation comes ahead of the components the next phase switches on.
void BossPhaseController::ChangePhase(int32_t index) {
    if (_activePhase >= 0 && _phases[static_cast<size_t>(_activePhase)]) {
        APhaseController* current = _phases[static_cast<size_t>(_activePhase)];
        current->Stop();
        current->Deactivate();
    }
    _activePhase = index;
    APhaseController* next = _phases[static_cast<size_t>(index)];
    if (!next) return;
    // The answer is ignored. The call matters because it makes the phase read its data, so that
    // CustomActivationActions finds Inited set and does not read again.
    next->CheckPhaseConditions();
    next->Activate();
}

bool BossPhaseController::ApplyModiffication(const std::string& path, const std::string& value,
                                             Core::Link link) {
    // Stays 0 when the text is not a number, which clears the operation or empties the phase list
    // below.
    int32_t n = 0;
    std::from_chars(value.data(), value.data() + value.size(), n);
    if (path == "_onStopOperation") {
        _onStop = Typed<Operation>(OwnerEntity(), n, "_onStopOperation");
        return true;
    }
    if (path.starts_with("_phases.Array.size") || path == "_phases") {
        // A negative size is raised to 0, since the cast to size_t would turn it into a huge one.
        // Added slots are null.
        _phases.resize(static_cast<size_t>(std::max(n, 0)), nullptr);
        return true;
    }
    return BackComponent::ApplyModiffication(path, value, link);
}

void Boss1_Phase1_Behaviour::ParseCommon(const Json& map) {
    EntityBack& entity = OwnerEntity();
    _activatedComponents = ReadComponents(map, "activatedComponents");
    _deActivatedComponents = ReadComponents(map, "deActivatedComponents");
    _checkedComponents = ReadComponents(map, "checkedComponents");
    // Each side is optional: without its key the turret pointer stays null and the side keeps its
    // default limit and curve.
    if (map.Has("leftTurret")) {
        _roll.leftLimit = Core::ReadFloat(map, "leftStallLimit", 0.0f);
        _roll.leftValue = Core::ReadSpline(map, "leftStallValue");
        _leftTurret =
            Typed<DestroyableEnemySimple>(entity, Core::ReadInt(map, "leftTurret", 0), "leftTurret");
    }
    if (map.Has("rightTurret")) {
        _roll.rightLimit = Core::ReadFloat(map, "rightStallLimit", 0.0f);
        _roll.rightValue = Core::ReadSpline(map, "rightStallValue");
        _rightTurret =
            Typed<DestroyableEnemySimple>(entity, Core::ReadInt(map, "rightTurret", 0), "rightTurret");
    }
    _dropLimit = Core::ReadFloat(map, "dropLimit", 0.0f);
    _dropValue = Core::ReadSpline(map, "dropValue");
    _onStop = ReadOperation(map, "onStop");
    _roll.reactionTime = Core::ReadFloat(map, "reactionTime", 0.0f);
    // Starting at the reaction time means idle: nothing tilts or drops until a turret is lost.
    _roll.leftTimer = _roll.rightTimer = _dropTimer = _roll.reactionTime;
}

void Boss1_Phase1_Behaviour::CustomActivationActions() {
    if (!Inited) ParseCommon(Data1);
    _stopped = false;
    // Switching on comes first, so a component named in both lists ends up switched off.
    for (BackComponent* c : _activatedComponents)
        if (c) c->Activate();
    for (BackComponent* c : _deActivatedComponents)
        if (c) c->Deactivate();
}

void Boss1_Phase1_Behaviour::CustomDeactivationActions() {
    if (_onStop) _onStop->Execute();
}

// A drop in progress is not restarted, so losing the second turret during it only adds a tilt.
void Boss1_Phase1_Behaviour::StartDrop() {
    if (_dropTimer < _roll.reactionTime) return;
    _dropTimer = 0.0f;
    _dropped = true;
}

// Once stopped, the phase still finishes its running tilt before it deactivates itself.
void Boss1_Phase1_Behaviour::Roll() {
    if (!_roll.ExecuteStall(*Owner(), Dt(*this)) && _stopped) Deactivate();
}

void Boss1_Phase1_Behaviour::Update() {
    EnsureRead();
    if (_dropped && _dropTimer < _roll.reactionTime) {
        // The start position is taken on the first step and each offset is measured from it, so
        // steps do not add up. At a quarter of the reaction time, a curve value of 0.4 and a limit
        // of 10 put the boss 4 units below its start.
        if (_dropTimer == 0.0f) _localPosition = Owner()->LocalPosition;
        const float k = _roll.reactionTime > 0.0f ? _dropTimer / _roll.reactionTime : 1.0f;
        Owner()->SetLocalPosition(_localPosition +
                                  core::Vec3(0.0f, -1.0f, 0.0f) * (_dropValue.Evaluate(k) * _dropLimit));
        _dropTimer += Dt(*this);
    }
    // Clearing the pointer makes the loss count once; otherwise the timer would be reset on every
    // update.
    if (_leftTurret && !_leftTurret->IsActive()) {
        _roll.leftTimer = 0.0f;
        _leftTurret = nullptr;
        StartDrop();
    }
    if (_rightTurret && !_rightTurret->IsActive()) {
        _roll.rightTimer = 0.0f;
        _rightTurret = nullptr;
        StartDrop();
    }
    if (_leftTurret && _rightTurret) return;
    Roll();
}

void Boss1_Phase2_Behaviour::ParseCommon(const Json& map) {
    Boss1_Phase1_Behaviour::ParseCommon(map);
    EntityBack& entity = OwnerEntity();
    Core::Required(map, "leftRocketLauncher");
    Core::Required(map, "rightRocketLauncher");
    _leftRocketLauncher =
        Typed<Destroyable>(entity, Core::ReadInt(map, "leftRocketLauncher", 0), "leftRocketLauncher");
    _rightRocketLauncher =
        Typed<Destroyable>(entity, Core::ReadInt(map, "rightRocketLauncher", 0), "rightRocketLauncher");
    _sprayCannon = Typed<ShotController>(entity, Core::ReadInt(map, "sprayCannon", 0), "sprayCannon");
}

void Boss1_Phase2_Behaviour::Update() {
    Boss1_Phase1_Behaviour::Update();
    // The base update may have deactivated this phase at the end of its tilt.
    if (!IsActive()) return;
    // A launcher's loss counts only after the turret on its side is gone. Its pointer is kept
    // until then, so a launcher lost earlier is still noticed.
    if (_leftRocketLauncher && !_leftTurret && !_leftRocketLauncher->IsActive()) {
        _roll.leftTimer = 0.0f;
        _leftRocketLauncher = nullptr;
        StartDrop();
    }
    if (_rightRocketLauncher && !_rightTurret && !_rightRocketLauncher->IsActive()) {
        _roll.rightTimer = 0.0f;
        _rightRocketLauncher = nullptr;
        StartDrop();
    }
    if (_leftRocketLauncher && _rightRocketLauncher) return;
    Roll();
}

void Boss_2_Phase_Behaviour::ParseCommon(const Json& map) {
    _activatedComponents = ReadComponents(map, "activatedComponents");
    _deActivatedComponents = ReadComponents(map, "deActivatedComponents");
    _checkedComponents = ReadComponents(map, "checkedComponents");
    _onStop = ReadOperation(map, "onStop");
    _beforeStop = ReadOperation(map, "beforeStop");
    _pauseBeforeOnStop = static_cast<float>(Core::ReadInt(map, "pauseBeforeStop", 0));
}

void Boss_2_Phase_Behaviour::CustomActivationActions() {
    if (!Inited) ParseCommon(Data1);
    _stopped = false;
    for (BackComponent* c : _activatedComponents)
        if (c) c->Activate();
    for (BackComponent* c : _deActivatedComponents)
        if (c) c->Deactivate();
    _stopTimer = _pauseBeforeOnStop;
}

void Boss_2_Phase_Behaviour::CustomDeactivationActions() {
    if (_onStop) _onStop->Execute();
}

void Boss_2_Phase_Behaviour::Update() {
    EnsureRead();
    if (CheckPhaseConditions()) return;
    // With a pause of 2 and an interval of 0.5, the first update without active parts runs
    // _beforeStop, the next four count down to 0, and the sixth calls Stop.
    if (_stopTimer <= 0.0f) {
        Stop();
        return;
    }
    if (!_stopped) {
        if (_beforeStop) _beforeStop->Execute();
        _stopped = true;
    } else {
        _stopTimer -= Dt(*this);
    }
}

void StallEffect::ParseCommon() {
    Inited = true;
    EntityBack& entity = OwnerEntity();
    _rightSideComponents = TypedList<Destroyable>(entity, Data1, "rightSideComponents");
    _leftSideComponents = TypedList<Destroyable>(entity, Data1, "leftSideComponents");
    _roll.leftLimit = Core::ReadFloat(Data1, "leftStallLimit", 0.0f);
    _roll.leftValue = Core::ReadSpline(Data1, "leftStallValue");
    _roll.rightLimit = Core::ReadFloat(Data1, "rightStallLimit", 0.0f);
    _roll.rightValue = Core::ReadSpline(Data1, "rightStallValue");
    _roll.reactionTime = Core::ReadFloat(Data1, "reactionTime", 0.0f);
    _roll.leftTimer = _roll.rightTimer = _roll.reactionTime;
}

void StallEffect::CustomActivationActions() {
    if (!Inited) ParseCommon();
    _stopped = false;
}

void StallEffect::Update() {
    if (!Inited) ParseCommon();
    for (auto* list : {&_leftSideComponents, &_rightSideComponents}) {
        for (auto it = list->begin(); it != list->end();) {
            // Goes by hit points, where the phases test IsActive. A lost part is erased so that it
            // starts the tilt once; another loss on the same side starts it again from zero.
            if (*it && (*it)->Hp <= 0) {
                (list == &_leftSideComponents ? _roll.leftTimer : _roll.rightTimer) = 0.0f;
                _doStall = true;
                it = list->erase(it);
            } else {
                ++it;
            }
        }
    }
    // While no tilt is running the owner's rotation is left alone.
    if (!_doStall) return;
    if (!_roll.ExecuteStall(*Owner(), Dt(*this))) {
        _doStall = false;
        if (_stopped) Deactivate();
    }
}

} // namespace Tarvok::Battle::BackEnd
