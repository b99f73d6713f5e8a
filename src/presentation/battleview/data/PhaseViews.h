/*
 * Describes boss phases as lists of components, limits and follow-up commands, with no logic that
 * acts on them. APhaseController supplies the checked components, and the concrete phases add
 * their own values, each table growing out of its base's. BossPhaseController stands outside that
 * line and links the phases. The links are Weak, so they keep no component alive, and
 * AnimationCurve members are left out of the kFields tables.
 */
#pragma once
// Boss phase views: which parts each phase switches on and off, and the stall
// limits of the first boss. The simulation runs the phases.
#include "presentation/battleview/entities/ComponentView.h"

#include "core/Ref.h"
#include "core/json/Json.h"
#include "core/math/AnimationCurve.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

// Base of the concrete phases, without a type number; that comes from the class that derives from
// it.
class APhaseController : public ComponentView {
public:
    std::vector<core::Weak<ComponentView>> _checkedComponents;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_checkedComponents", &APhaseController::_checkedComponents));
    // Returns the live list, not a copy: it follows later changes, must not outlive the view, and
    // can contain links whose component is gone.
    const std::vector<core::Weak<ComponentView>>& GetCheckedComponents() const { return _checkedComponents; }
};

class BossPhaseController : public ViewOf<BossPhaseController> {
public:
    static constexpr int kComponentType = 135;
    // Typed as ComponentView rather than APhaseController, so the compiler does not stop another
    // kind of component from being listed.
    std::vector<core::Weak<ComponentView>> _phases;
    core::Json _onStopOperation;
    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_phases", &BossPhaseController::_phases),
                     core::Field("_onStopOperation", &BossPhaseController::_onStopOperation));
};

class Boss1_Phase1_Behaviour : public ViewOf<Boss1_Phase1_Behaviour, APhaseController> {
public:
    static constexpr int kComponentType = 136;
    std::vector<core::Weak<ComponentView>> _activatedComponents;
    std::vector<core::Weak<ComponentView>> _deActivatedComponents;
    float _reactionTime = 0.0f;
    core::Weak<ComponentView> _leftTurret;
    core::Weak<ComponentView> _rightTurret;
    core::AnimationCurve _leftStallLimit, _rightStallLimit, _leftStallValue, _rightStallValue;
    float _dropLimit = 0.0f;
    core::AnimationCurve _dropValue;
    core::Json _onStopOperation;
    // Starts from APhaseController::kFields; with ComponentView::kFields instead,
    // _checkedComponents would no longer be listed.
    static constexpr auto kFields =
        core::Extend(APhaseController::kFields,
                     core::Field("_activatedComponents", &Boss1_Phase1_Behaviour::_activatedComponents),
                     core::Field("_deActivatedComponents", &Boss1_Phase1_Behaviour::_deActivatedComponents),
                     core::Field("_reactionTime", &Boss1_Phase1_Behaviour::_reactionTime),
                     core::Field("_leftTurret", &Boss1_Phase1_Behaviour::_leftTurret),
                     core::Field("_rightTurret", &Boss1_Phase1_Behaviour::_rightTurret),
                     core::Field("_dropLimit", &Boss1_Phase1_Behaviour::_dropLimit),
                     core::Field("_onStopOperation", &Boss1_Phase1_Behaviour::_onStopOperation));
};

// Takes over the whole first phase, turrets and stall curves included. Its table holds the fields
// of ComponentView plus 1 from APhaseController, 7 from the first phase and 3 of its own, so a
// field added to the first phase's table shows up here too.
class Boss1_Phase2_Behaviour : public ViewOf<Boss1_Phase2_Behaviour, Boss1_Phase1_Behaviour> {
public:
    static constexpr int kComponentType = 137;
    core::Weak<ComponentView> _leftRocketLauncher;
    core::Weak<ComponentView> _rightRocketLauncher;
    core::Weak<ComponentView> _sprayCannon;
    static constexpr auto kFields =
        core::Extend(Boss1_Phase1_Behaviour::kFields,
                     core::Field("_leftRocketLauncher", &Boss1_Phase2_Behaviour::_leftRocketLauncher),
                     core::Field("_rightRocketLauncher", &Boss1_Phase2_Behaviour::_rightRocketLauncher),
                     core::Field("_sprayCannon", &Boss1_Phase2_Behaviour::_sprayCannon));
};

class Boss_2_Phase_Behaviour : public ViewOf<Boss_2_Phase_Behaviour, APhaseController> {
public:
    static constexpr int kComponentType = 138;
    // Separate from the list of the same name in Boss1_Phase1_Behaviour: the two classes meet at
    // APhaseController, which declares neither.
    std::vector<core::Weak<ComponentView>> _activatedComponents;
    std::vector<core::Weak<ComponentView>> _deActivatedComponents;
    core::Json _beforeStopOperation;
    core::Json _onStopOperation;
    // Stays at 3 unless the data sets it, so a template that wants no pause has to give 0
    // explicitly.
    float _pauseBeforeOnStop = 3.0f;
    bool _deferredCheck = false;
    static constexpr auto kFields =
        core::Extend(APhaseController::kFields,
                     core::Field("_activatedComponents", &Boss_2_Phase_Behaviour::_activatedComponents),
                     core::Field("_deActivatedComponents", &Boss_2_Phase_Behaviour::_deActivatedComponents),
                     core::Field("_beforeStopOperation", &Boss_2_Phase_Behaviour::_beforeStopOperation),
                     core::Field("_onStopOperation", &Boss_2_Phase_Behaviour::_onStopOperation),
                     core::Field("_pauseBeforeOnStop", &Boss_2_Phase_Behaviour::_pauseBeforeOnStop),
                     core::Field("_deferredCheck", &Boss_2_Phase_Behaviour::_deferredCheck));
};

// Not a phase: it derives from ComponentView directly and carries its own stall curves, separate
// from those in Boss1_Phase1_Behaviour.
class StallEffectView : public ViewOf<StallEffectView> {
public:
    static constexpr int kComponentType = 139;
    std::vector<core::Weak<ComponentView>> _rightSideComponents;
    std::vector<core::Weak<ComponentView>> _leftSideComponents;
    core::AnimationCurve _rightStallLimit, _rightStallValue, _leftStallLimit, _leftStallValue;
    float _reactionTime = 0.0f;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_rightSideComponents", &StallEffectView::_rightSideComponents),
        core::Field("_leftSideComponents", &StallEffectView::_leftSideComponents),
        core::Field("_reactionTime", &StallEffectView::_reactionTime));
};

} // namespace Tarvok::Battle::FrontEnd
