/*
 * Declares components that carry state from one Update to the next, and a trigger that watches
 * destroyable targets. Settings enter through the JSON constructor, and links to other components
 * are made in CustomLinkProcess where a class has one. Each operation keeps an _active flag and a
 * _timer between its Execute and Update calls, so one object holds the state of a single run at a
 * time.
 */
#pragma once
// The operations that run over time: a move of the owner's local position, a timed
// rotation and a rotation back to where the owner started.
#include "domain/simulation/commands/Command.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/operations/Operations.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class Operation_ChangeLocalPosition : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_ChangeLocalPosition)
    explicit Operation_ChangeLocalPosition(const Json& root);
    const char* ClassName() const override { return "Operation_ChangeLocalPosition"; }
    void Execute() override;
    void Update() override;

private:
    core::Vec3 _newPosition{0.0f};
    float _changeTime = 0.0f;
    Core::Spline _changeCurve;
    bool _active = false;
    float _timer = 0.0f;
    core::Vec3 _startPos{0.0f};
};

class Operation_RotateOwner : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_RotateOwner)
    explicit Operation_RotateOwner(const Json& root);
    const char* ClassName() const override { return "Operation_RotateOwner"; }
    void Execute() override;
    void Update() override;
    // Only moves the timer to its end value. _active stays as it is and _onFinishCommands is not
    // run here, so the ending itself is left to Update.
    void ForcedStop() { _timer = _rotateTime; }

protected:
    void CustomLinkProcess(const Json& root) override;

private:
    core::Vec3 _rotateAxis{0.0f};
    bool _randomChangeSign = false;
    float _rotateTime = 0.0f;
    Core::Spline _changeCurve;
    CommandsCollection _onFinishCommands;
    // Plain pointers to other operations; this class declares no destructor that would free them.
    std::vector<Operation*> _finishOperation;
    bool _active = false;
    float _timer = 0.0f;
    core::Vec3 _currentRot{0.0f};
};

class Operation_RotateToIdentity : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_RotateToIdentity)
    explicit Operation_RotateToIdentity(const Json& root);
    const char* ClassName() const override { return "Operation_RotateToIdentity"; }
    void Execute() override;
    void Update() override;

protected:
    void CustomLinkProcess(const Json& root) override;
    void CustomStartAction() override;

private:
    float _rotateSpeed = 0.0f;
    CommandsCollection _onStopCommands;
    std::vector<Operation*> _stopOperation;
    bool _active = false;
    float _timer = 0.0f;
    core::Quat _currentQ{1.0f, 0.0f, 0.0f, 0.0f};
    float _timeToStartRot = 0.0f;
    core::Quat _startQ{1.0f, 0.0f, 0.0f, 0.0f};
};

// Runs its commands once, when enough of its target destroyables are destroyed.
class ExecuteAfterDestroy : public BackComponent {
public:
    // The component type given here differs from the name ClassName() returns, unlike in the
    // operations above, so one cannot stand in for the other.
    TARVOK_COMPONENT_TYPE(Behaviour_AfterDestroy)
    explicit ExecuteAfterDestroy(const Json& root);
    const char* ClassName() const override { return "ExecuteAfterDestroy"; }
    void Update() override;

protected:
    void CustomLinkProcess(const Json& root) override;
    // Runs the list unconditionally: neither _faired nor _minCount is checked here, so the
    // once-only rule rests on the code that leads to this call.
    void ActionImplementation() override { _commands.Execute(*this); }

private:
    CommandsCollection _commands;
    int32_t _minCount = 0;
    std::vector<class Destroyable*> _targets;
    bool _faired = false;
};

} // namespace Tarvok::Battle::BackEnd
