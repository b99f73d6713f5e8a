#pragma once
// Things on the battlefield the player's jet works on by staying close: agents to be
// rescued. Coming within reach starts the work, leaving resets it, completing it
// counts the agent as saved and scores.
#include "domain/simulation/entities/BackComponent.h"
#include "framework/events/FEvent.h"

namespace Tarvok::Battle::BackEnd {

class Player_Interractor;

enum class InterractableType : int32_t { Agent = 1, Storage = 2 };
enum class InterractableState : int32_t { Idle = 1, Progress = 2, Complited = 3 };

// Asked whenever a rescue begins; handlers multiply the speed.
class InterractRequest : public Nimbra::Events::FEvent {
public:
    InterractRequest(float value, InterractableType target)
        : FEvent("interractRequest")
        , Target(target)
        , _value(value) {}
    void Multiply(float factor) { _value *= factor; }
    float Value() const { return _value; }
    InterractableType Target;

private:
    float _value;
};

class Interractable : public BackComponent {
public:
    Interractable(const Json& root, InterractableType type)
        : BackComponent(root)
        , Type(type) {}

    void BeginInterract(Player_Interractor& interractor);
    void Reset();
    void SetState(InterractableState state);
    InterractableState State() const { return _state; }
    float Progress() const { return _interractProgress; }
    void Update() override;

    const InterractableType Type;

protected:
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;
    void ActionImplementation() override;

private:
    InterractableState _state = InterractableState::Idle;
    Player_Interractor* _interractor = nullptr;
    float _speed = 0.0f;
    float _interractProgress = 0.0f;
};

class InterractableAgent : public Interractable {
public:
    TARVOK_COMPONENT_TYPE(Interractable_Agent)
    static constexpr int32_t kSavedScore = 300;
    explicit InterractableAgent(const Json& root)
        : Interractable(root, InterractableType::Agent) {}
    const char* ClassName() const override { return "InterractableAgent"; }
    void MarkAsCounted() { _isCounted = true; }

protected:
    void CustomStartAction() override;
    void ActionImplementation() override;

private:
    bool _isCounted = false;
};

} // namespace Tarvok::Battle::BackEnd
