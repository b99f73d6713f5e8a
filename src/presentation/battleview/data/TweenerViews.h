/*
 * Holds the settings of movement components and moves nothing itself. Tweener carries two settings
 * that the views share, and TargetTrackingView adds aiming values for the player and enemy kinds.
 * The tables follow the same tree: each starts from its base's kFields, and a view without a table
 * uses the inherited one. AnimationCurve members stand outside kFields, so code that walks the
 * tables does not reach them.
 */
#pragma once
// Movement views: the simulation moves the entity and sends transform records;
// these hold the designer's values so that templates carry them.
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/interact/BindingRecords.h"

#include "core/math/AnimationCurve.h"
#include "engine/animation/AnimationClip.h"

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

// Numbering starts at 1, so a zeroed integer cast to this type matches neither name.
enum class TweenerType { Abslute = 1, Relative = 2 };
// The numbers are written out, so reordering the names does not change them; keep them as they are
// when adding a mode.
enum class ActionMode {
    Start_Stop = 0,
    Start_StopChange = 1,
    ChangeDirectionUnstoppable = 2,
    ChangeDirectionAcceleratedUnstoppable = 3
};

// Selected by the argument's type; its value is ignored. The static table is built once, on the
// first call, and is shared by the sources that include this header because the function is
// inline. The strings repeat the enumerators letter by letter, Abslute included, but renaming an
// enumerator does not rename its string.
inline const core::EnumTable<TweenerType>& EnumNames(TweenerType) {
    static const core::EnumTable<TweenerType> table{
        "tweener type", {{TweenerType::Abslute, "Abslute"}, {TweenerType::Relative, "Relative"}}};
    return table;
}

// Start_Stop and Start_StopChange passed as the argument return the same table. A new mode needs
// an entry here as well as in the enum.
inline const core::EnumTable<ActionMode>& EnumNames(ActionMode) {
    static const core::EnumTable<ActionMode> table{
        "action mode",
        {{ActionMode::Start_Stop, "Start_Stop"},
         {ActionMode::Start_StopChange, "Start_StopChange"},
         {ActionMode::ChangeDirectionUnstoppable, "ChangeDirectionUnstoppable"},
         {ActionMode::ChangeDirectionAcceleratedUnstoppable, "ChangeDirectionAcceleratedUnstoppable"}}};
    return table;
}

class Tweener : public ComponentView {
public:
    TweenerType _tweenerType = TweenerType::Abslute;
    bool _stunnable = false;

    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_tweenerType", &Tweener::_tweenerType),
                     core::Field("_stunnable", &Tweener::_stunnable));
};

// Shared base of PlayerTrackingView and EnemyTrackingView, without a type number. A field added to
// this table reaches both, since one inherits the table and the other extends it.
class TargetTrackingView : public Tweener {
public:
    bool _angleConstraint = false;
    // Nothing here orders or checks the two angles, so code that clamps between them must first
    // make sure that _minAngle is not above _maxAngle.
    float _minAngle = 0.0f;
    float _maxAngle = 0.0f;
    float _angularSpeed = 0.0f;
    bool _deflection = false;
    float _bulletSpeed = 0.0f;

    static constexpr auto kFields =
        core::Extend(Tweener::kFields, core::Field("_angleConstraint", &TargetTrackingView::_angleConstraint),
                     core::Field("_minAngle", &TargetTrackingView::_minAngle),
                     core::Field("_maxAngle", &TargetTrackingView::_maxAngle),
                     core::Field("_angularSpeed", &TargetTrackingView::_angularSpeed),
                     core::Field("_deflection", &TargetTrackingView::_deflection),
                     core::Field("_bulletSpeed", &TargetTrackingView::_bulletSpeed));
};

class MoveForwardCurveView : public ViewOf<MoveForwardCurveView, Tweener> {
public:
    static constexpr int kComponentType = 120;
    core::AnimationCurve Path;
};

class MoveByTrajectoryView : public ViewOf<MoveByTrajectoryView, Tweener> {
public:
    static constexpr int kComponentType = 121;
    TrajectorySegmentData _trajectory;
    static constexpr auto kFields =
        core::Extend(Tweener::kFields, core::Field("_trajectory", &MoveByTrajectoryView::_trajectory));
};

class LinearMoveView : public ViewOf<LinearMoveView, Tweener> {
public:
    static constexpr int kComponentType = 122;
    core::Vec2 _direction{0.0f};
    float _speed = 0.0f;
    static constexpr auto kFields =
        core::Extend(Tweener::kFields, core::Field("_direction", &LinearMoveView::_direction),
                     core::Field("_speed", &LinearMoveView::_speed));
    // Returned as stored, not normalised: with (3, 4) and a speed of 10, multiplying the two gives
    // a length of 50, not 10.
    const core::Vec2& Direction() const { return _direction; }
    float Speed() const { return _speed; }
};

class AnimatedMoveView : public ViewOf<AnimatedMoveView, Tweener> {
public:
    static constexpr int kComponentType = 123;
    core::Json _onStopOperation;
    std::vector<core::Ref<engine::AnimationClip>> _animation;
    float _speed = 1.0f;
    // Can be unset, or its object can be gone, so check it before use.
    core::Weak<engine::SceneObject> _rootObject;
    bool _clearIDs = true;
    static constexpr auto kFields =
        core::Extend(Tweener::kFields, core::Field("_onStopOperation", &AnimatedMoveView::_onStopOperation),
                     core::Field("_animation", &AnimatedMoveView::_animation),
                     core::Field("_speed", &AnimatedMoveView::_speed),
                     core::Field("_rootObject", &AnimatedMoveView::_rootObject),
                     core::Field("_clearIDs", &AnimatedMoveView::_clearIDs));
    // Hands out the view's own list by reference; it is valid as long as the view is, and empty
    // when no clips are set.
    const std::vector<core::Ref<engine::AnimationClip>>& Animation() const { return _animation; }
    float Speed() const { return _speed; }
};

class ScrollCompensation : public ViewOf<ScrollCompensation, Tweener> {
public:
    static constexpr int kComponentType = 124;
};

class ConstantRotationView : public ViewOf<ConstantRotationView, Tweener> {
public:
    static constexpr int kComponentType = 125;
    float angularSpeed = 0.0f;
    float accelerationTime = 2.0f;
    bool started = false;
    ActionMode _mode = ActionMode::Start_Stop;
    static constexpr auto kFields =
        core::Extend(Tweener::kFields, core::Field("angularSpeed", &ConstantRotationView::angularSpeed),
                     core::Field("accelerationTime", &ConstantRotationView::accelerationTime),
                     core::Field("started", &ConstantRotationView::started),
                     core::Field("_mode", &ConstantRotationView::_mode));
};

class RotationByCurveView : public ViewOf<RotationByCurveView, Tweener> {
public:
    static constexpr int kComponentType = 126;
    bool _looped = false;
    core::AnimationCurve _curve;
    static constexpr auto kFields =
        core::Extend(Tweener::kFields, core::Field("_looped", &RotationByCurveView::_looped));
};

class ScrollSpeedControllerView : public ViewOf<ScrollSpeedControllerView, Tweener> {
public:
    static constexpr int kComponentType = 127;
    float _blendTime = 0.0f;
    float _newMultiplier = 0.0f;
    static constexpr auto kFields =
        core::Extend(Tweener::kFields, core::Field("_blendTime", &ScrollSpeedControllerView::_blendTime),
                     core::Field("_newMultiplier", &ScrollSpeedControllerView::_newMultiplier));
};

// Differs from TargetTrackingView in the type number alone; its table has Tweener's 2 fields and
// the 6 of TargetTrackingView on top of ComponentView's.
class PlayerTrackingView : public ViewOf<PlayerTrackingView, TargetTrackingView> {
public:
    static constexpr int kComponentType = 130;
};

// Has two curves and no table of its own, so kFields here lists no more than Tweener's does.
class PinnedControllerView : public ViewOf<PinnedControllerView, Tweener> {
public:
    static constexpr int kComponentType = 145;
    core::AnimationCurve _DriftCurveX;
    core::AnimationCurve _DriftCurveZ;
};

class DroneFollowControllerView : public ViewOf<DroneFollowControllerView, Tweener> {
public:
    static constexpr int kComponentType = 146;
    float _damping = 0.0f;
    float _speed = 0.0f;
    core::Vec2 _maxMinDistance{0.0f};
    static constexpr auto kFields =
        core::Extend(Tweener::kFields, core::Field("_damping", &DroneFollowControllerView::_damping),
                     core::Field("_speed", &DroneFollowControllerView::_speed),
                     core::Field("_maxMinDistance", &DroneFollowControllerView::_maxMinDistance));
    float Damping() const { return _damping; }
    float Speed() const { return _speed; }
    // Passes the pair on as stored: nothing here sorts or checks it, so a caller must not assume
    // from this method which component is larger.
    const core::Vec2& DistanceRange() const { return _maxMinDistance; }
};

class EnemyTrackingView : public ViewOf<EnemyTrackingView, TargetTrackingView> {
public:
    static constexpr int kComponentType = 147;
    // Negative by default, so a template that sets no range can be told apart from one that sets
    // 0.
    float _range = -1.0f;
    static constexpr auto kFields =
        core::Extend(TargetTrackingView::kFields, core::Field("_range", &EnemyTrackingView::_range));
};

} // namespace Tarvok::Battle::FrontEnd
