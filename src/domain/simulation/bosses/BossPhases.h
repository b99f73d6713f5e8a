/*
 * These types declare the phases of a boss fight, the controller that holds them and a separate
 * stall effect. BossPhaseController keeps a list of APhaseController pointers and the index of the
 * active one. Each phase keeps its Json beside an Inited flag, so its components can be looked up
 * after construction instead of during it. The turret phases and StallEffect each hold a StallRoll
 * by value, so they share the rolling code but not its timers. The second turret phase extends the
 * first, while Boss_2_Phase_Behaviour derives directly from APhaseController.
 */
#pragma once
// A boss runs through phases: each lasts while one of its checked components (the
// parts that can be shot off) is still active. Phase components switch the boss's
// guns as they begin and make the hull roll away from a lost part and sink a little.
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/entities/BackComponent.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class Destroyable;
class DestroyableEnemySimple;
class Operation;
class ShotController;

class APhaseController : public BackComponent {
public:
    explicit APhaseController(const Json& root)
        : BackComponent(root)
        , Data1(root) {}
    // True while one checked component is active; reads the configuration first.
    bool CheckPhaseConditions();
    virtual void Stop() = 0;

protected:
    // Called for a concrete phase to turn its Json into component pointers. It is virtual, so it
    // cannot do that work from the base constructor, where the derived part does not exist yet.
    virtual void ParseCommon(const Json& map) = 0;
    void EnsureRead();
    std::vector<BackComponent*> ReadComponents(const Json& map, const char* key);
    Operation* ReadOperation(const Json& map, const char* key);

    // Plain pointers: destroying the vector frees its storage and leaves the components alone.
    std::vector<BackComponent*> _checkedComponents;
    Json Data1;
    bool Inited = false;
};

// The hull's roll away from a lost side, shared by the turret phases and the stall effect.
struct StallRoll {
    // Each side has its own limit, curve and timer, so a left and a right roll can run at the same
    // time.
    float leftLimit = 0.0f;
    Core::Spline leftValue;
    float rightLimit = 0.0f;
    Core::Spline rightValue;
    float reactionTime = 3.0f;
    float leftTimer = 0.0f;
    float rightTimer = 0.0f;
    // Returns false once both rolls have run out.
    bool ExecuteStall(BackendObject& owner, float dt);
};

class BossPhaseController : public BackComponent {
public:
    TARVOK_COMPONENT_TYPE(Tweener_BossPhaseController)
    explicit BossPhaseController(const Json& root)
        : BackComponent(root)
        , _data(root) {}
    const char* ClassName() const override { return "BossPhaseController"; }
    void Update() override;
    void ChangePhase(int32_t index);
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;
    int32_t ActivePhase() const { return _activePhase; }

private:
    std::vector<APhaseController*> _phases;
    // Starts at -1, which is no index into _phases, so a caller of ActivePhase must check for it
    // before indexing.
    int32_t _activePhase = -1;
    bool inited = false;
    Json _data;
    Operation* _onStop = nullptr;
};

class Boss1_Phase1_Behaviour : public APhaseController {
public:
    TARVOK_COMPONENT_TYPE(Tweener_Phase1Controller)
    using APhaseController::APhaseController;
    const char* ClassName() const override { return "Boss1_Phase1_Behaviour"; }
    void Update() override;
    // Sets the flag and nothing else; unlike Boss_2_Phase_Behaviour, this phase does not
    // deactivate itself inside Stop.
    void Stop() override { _stopped = true; }

protected:
    void ParseCommon(const Json& map) override;
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;
    void StartDrop();
    void Roll();

    std::vector<BackComponent*> _activatedComponents;
    std::vector<BackComponent*> _deActivatedComponents;
    StallRoll _roll;
    DestroyableEnemySimple* _leftTurret = nullptr;
    DestroyableEnemySimple* _rightTurret = nullptr;
    float _dropLimit = 0.0f;
    Core::Spline _dropValue;
    Operation* _onStop = nullptr;
    bool _stopped = true;
    float _dropTimer = 3.0f;
    bool _dropped = false;
    core::Vec3 _localPosition{0.0f};
};

class Boss1_Phase2_Behaviour : public Boss1_Phase1_Behaviour {
public:
    // Replaces the type inherited from the first phase. The getter must be overridden here as
    // well, because the inherited one would go on returning the first phase's kType.
    static constexpr ComponentType kType = ComponentType::Tweener_Phase2Controller;
    ComponentType GetComponentType() const override { return kType; }
    using Boss1_Phase1_Behaviour::Boss1_Phase1_Behaviour;
    const char* ClassName() const override { return "Boss1_Phase2_Behaviour"; }
    void Update() override;

protected:
    void ParseCommon(const Json& map) override;

private:
    Destroyable* _leftRocketLauncher = nullptr;
    Destroyable* _rightRocketLauncher = nullptr;
    ShotController* _sprayCannon = nullptr;
};

class Boss_2_Phase_Behaviour : public APhaseController {
public:
    TARVOK_COMPONENT_TYPE(Tweener_SimplePhaseController)
    using APhaseController::APhaseController;
    const char* ClassName() const override { return "Boss_2_Phase_Behaviour"; }
    void Update() override;
    // Deactivates within the call itself, so the caller of Stop must expect the deactivation
    // actions to run before it returns.
    void Stop() override { Deactivate(); }

protected:
    void ParseCommon(const Json& map) override;
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;

private:
    std::vector<BackComponent*> _activatedComponents;
    std::vector<BackComponent*> _deActivatedComponents;
    Operation* _onStop = nullptr;
    Operation* _beforeStop = nullptr;
    float _pauseBeforeOnStop = 3.0f;
    float _stopTimer = 0.0f;
    bool _stopped = true;
};

class StallEffect : public BackComponent {
public:
    TARVOK_COMPONENT_TYPE(Tweener_PhaseEffectController)
    explicit StallEffect(const Json& root)
        : BackComponent(root)
        , Data1(root) {}
    const char* ClassName() const override { return "StallEffect"; }
    void Update() override;
    // Not an override: StallEffect is no APhaseController, so it cannot sit in _phases and has to
    // be stopped through its own type.
    void Stop() { _stopped = true; }

protected:
    void CustomActivationActions() override;

private:
    void ParseCommon();
    std::vector<Destroyable*> _rightSideComponents;
    std::vector<Destroyable*> _leftSideComponents;
    // A separate copy with its own timers, so this roll does not advance those of a turret phase.
    StallRoll _roll;
    Json Data1;
    bool Inited = false;
    bool _stopped = true;
    bool _doStall = false;
};

} // namespace Tarvok::Battle::BackEnd
