#pragma once
// Key-framed clips over an entity's objects: each clip holds, per object, curves of
// local position and rotation (Euler angles or quaternion parts). Clips play one at
// a time; when a clip stops, its stop commands run once.
#include "domain/simulation/commands/Command.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/motion/Tweener.h"
#include "domain/simulation/operations/Operations.h"

#include <map>
#include <string>
#include <vector>

namespace Tarvok::Battle::BackEnd {

enum class RotationStorageType : int32_t { None = 0, Angles = 1, Quaternion = 2 };

struct SObjectCurveGroup {
    BackendObject* Object = nullptr;
    std::map<std::string, Core::Spline> Curves;
    float TimeLength = 0.0f;
    bool IsRoot = false;
    bool Looped = false;
    RotationStorageType RotationType = RotationStorageType::None;
    void DetectRotationType();
};

class AnimatedMove : public Tweener {
public:
    TARVOK_COMPONENT_TYPE(Tweener_AnimatedMove)
    explicit AnimatedMove(const Json& root);
    const char* ClassName() const override { return "AnimatedMove"; }

    void PlayClip(int32_t index);
    void PlayNextClip();
    void PauseUnPause() { Paused = !Paused; }
    void Update() override;
    int32_t CurrentClip() const { return _currentClip; }
    bool Stoped() const { return _stoped; }

protected:
    void CustomLinkProcess(const Json& root) override;
    void CustomActivationActions() override;
    void CustomDeactivationActions() override;
    void ActionImplementation() override { PlayNextClip(); }

private:
    void BuildClips();

    std::vector<std::vector<SObjectCurveGroup>> _clips;
    float _speed = 0.0f;
    Json _data;
    CommandsCollection _onStop;
    int32_t _currentClip = -1;
    bool _inited = false;
    bool _stoped = false;
    float dTime = 0.0f;
    core::Vec3 position{0.0f};
    core::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Plays a clip on each listed animator.
class Operation_ChangeAnimation : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_ChangeAnimation)
    using Operation::Operation;
    const char* ClassName() const override { return "Operation_ChangeAnimation"; }
    void Execute() override;

protected:
    void CustomLinkProcess(const Json& root) override;

private:
    std::vector<std::pair<AnimatedMove*, int32_t>> _bindings;
};

// Toggles the pause of each listed animator.
class Operation_AnimationPaused : public Operation {
public:
    TARVOK_COMPONENT_TYPE(Operation_AnimationPaused)
    using Operation::Operation;
    const char* ClassName() const override { return "Operation_AnimationPaused"; }
    void Execute() override;
    void Pause() override;
    void UnPause() override;

protected:
    void CustomLinkProcess(const Json& root) override;

private:
    std::vector<AnimatedMove*> _animators;
};

// The command form of the clip change.
class EffectChangeAnimation : public Command {
public:
    explicit EffectChangeAnimation(const core::Json& map)
        : _map(map) {}
    BehaviourID Id() const override { return BehaviourID::effect_changeAnimation; }
    void ProccessLinks(EntityBack& ownerEntity) override;
    void Execute(BackComponent& sender) override;

private:
    core::Json _map;
    std::vector<std::pair<AnimatedMove*, int32_t>> _bindings;
};

} // namespace Tarvok::Battle::BackEnd
