/*
 * Stores the settings of scripted operations and runs none of them. Concrete operations pair a
 * kComponentType number with their values, which they list in kFields. Links to objects and other
 * views are Weak, and follow-up commands stay as raw JSON for other code to interpret.
 * AnimationCurve members stand outside the tables, so code that walks kFields does not reach them.
 */
#pragma once
// Scripted operations an entity runs when the simulation tells it: what they
// switch, move, turn or pause is the simulation's; these hold the designer's values.
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/interact/BindingRecords.h"

#include "core/json/Json.h"
#include "core/math/AnimationCurve.h"

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

// Adds no fields, which is why the operations below extend ComponentView::kFields directly. If
// this class gets a table, their Extend calls have to start from OperationView::kFields, or its
// fields will not be listed there.
class OperationView : public ComponentView {};

class Operation_ComponentActivatorView : public ViewOf<Operation_ComponentActivatorView, OperationView> {
public:
    static constexpr int kComponentType = 200;
    std::vector<ComponentActionBinding> _componentBindings;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields,
        core::Field("_componentBindings", &Operation_ComponentActivatorView::_componentBindings));
};

// Has no values of its own; the type number is what tells it from other operations without fields,
// such as 204.
class Operation_DeactivateOwnerEntityView
    : public ViewOf<Operation_DeactivateOwnerEntityView, OperationView> {
public:
    static constexpr int kComponentType = 201;
};

class Operation_CompliteLevelView : public ViewOf<Operation_CompliteLevelView, OperationView> {
public:
    static constexpr int kComponentType = 203;
    float _delay = 0.0f;
    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_delay", &Operation_CompliteLevelView::_delay));
};

class Operation_SpawnBossReward : public ViewOf<Operation_SpawnBossReward, OperationView> {
public:
    static constexpr int kComponentType = 204;
};

class Operation_StopMotionView : public ViewOf<Operation_StopMotionView, OperationView> {
public:
    static constexpr int kComponentType = 205;
    // Weak, so the view does not keep the target alive; it can be empty both when unset and after
    // the object is gone.
    core::Weak<engine::SceneObject> _targetObject;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_targetObject", &Operation_StopMotionView::_targetObject));
};

class Operation_ChangeLocalPosition : public ViewOf<Operation_ChangeLocalPosition, OperationView> {
public:
    static constexpr int kComponentType = 210;
    core::Vec3 _newPosition{0.0f};
    // Zero by default, so code that divides elapsed time by it has to handle zero first.
    float _changeTime = 0.0f;
    core::AnimationCurve _changeCurve;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_newPosition", &Operation_ChangeLocalPosition::_newPosition),
        core::Field("_changeTime", &Operation_ChangeLocalPosition::_changeTime));
};

class Operation_ChangeAnimation : public ViewOf<Operation_ChangeAnimation, OperationView> {
public:
    static constexpr int kComponentType = 220;
    std::vector<AnimationChangeBinding> _animatorBindings;
    static constexpr auto kFields =
        core::Extend(ComponentView::kFields,
                     core::Field("_animatorBindings", &Operation_ChangeAnimation::_animatorBindings));
};

class Operation_RotateOwnerView : public ViewOf<Operation_RotateOwnerView, OperationView> {
public:
    static constexpr int kComponentType = 230;
    // The zero vector has no direction, and normalising it gives no usable axis, so a template has
    // to set this to describe a rotation.
    core::Vec3 _rotateAxis{0.0f};
    bool _randomChangeSign = false;
    float _rotateTime = 0.0f;
    core::AnimationCurve _changeCurve;
    core::Json _onFinishRotationCommands;
    // Typed as ComponentView, so the list can hold views of differing kinds; code that needs one
    // kind has to cast.
    std::vector<core::Weak<ComponentView>> _onFinishOperation;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_rotateAxis", &Operation_RotateOwnerView::_rotateAxis),
        core::Field("_randomChangeSign", &Operation_RotateOwnerView::_randomChangeSign),
        core::Field("_rotateTime", &Operation_RotateOwnerView::_rotateTime),
        core::Field("_onFinishRotationCommands", &Operation_RotateOwnerView::_onFinishRotationCommands),
        core::Field("_onFinishOperation", &Operation_RotateOwnerView::_onFinishOperation));
};

// Keeps its own pair of commands and linked views for the end of the turn. It shares no base for
// them with Operation_RotateOwnerView, so a change to one class does not reach the other.
class Operation_RotateToIdentityView : public ViewOf<Operation_RotateToIdentityView, OperationView> {
public:
    static constexpr int kComponentType = 235;
    float _rotateSpeed = 0.0f;
    core::Json _onStopCommands;
    std::vector<core::Weak<ComponentView>> _onStopOperation;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_rotateSpeed", &Operation_RotateToIdentityView::_rotateSpeed),
        core::Field("_onStopCommands", &Operation_RotateToIdentityView::_onStopCommands),
        core::Field("_onStopOperation", &Operation_RotateToIdentityView::_onStopOperation));
};

class Operation_AnimationPaused : public ViewOf<Operation_AnimationPaused, OperationView> {
public:
    static constexpr int kComponentType = 240;
    std::vector<AnimatorItem> _animators;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_animators", &Operation_AnimationPaused::_animators));
};

} // namespace Tarvok::Battle::FrontEnd
