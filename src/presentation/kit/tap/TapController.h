#pragma once
// Turns touches on one element into actions: one finger at a time, a press effect
// while it is down, cancellation when it leaves or (in scrolling lists) drags, and
// on a release inside the click at once and the action a moment later. Presses
// closer together than the cooldown are ignored; a repeat mode runs the action over
// and over while the finger is held, at shortening intervals.
//
// Attach it in the owner's SetUp, when the owner is complete:
//   tapController = &AddComponent<TapController>();
#include "core/Ref.h"
#include "core/Signal.h"
#include "core/math/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "presentation/kit/tap/HoveringType.h"
#include "ui/components/ElementComponent.h"

#include <functional>
#include <optional>
#include <vector>

namespace Nimbra::UI {
class FingerTouchState;
}

namespace Tarvok::GUI::Components {

class IInteractable;

class TapController : public Nimbra::UI::ElementComponent {
public:
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kFadeBackRatePerSecond = 100.0f;
    static constexpr float kDefaultCoolDownSeconds = 0.65f;
    static constexpr float kActionDelaySeconds = 0.16f;
    static constexpr float kPressedShrink = 0.06f;
    static constexpr const char* kActionTimerName = "Button action invoke time";
    static constexpr const char* kNoInteractableMessage =
        "TapController requared IInteractable interface on owner";

    TapController();

    TapController& SetAction(std::function<void()> action, bool singleUse);
    // One more action beside those there; the token takes it away again.
    core::Token AddAction(std::function<void()> action);
    bool UnbindAction(core::Token token);
    void SetCoolDown(float coolDownSeconds) { _actionCoolDown = coolDownSeconds; }
    TapController& SetHoveringType(HoveringType type);
    TapController& SetClickSound(core::Ref<engine::AudioClip> clickSound);
    TapController& SetDragability(bool allowed);
    // An empty table takes the default intervals.
    void EnableRepeatMode(std::vector<float> timerEdge = {});
    void SetAnimationCurves(core::AnimationCurve fadeIn, core::AnimationCurve fadeOut);
    // Touches on the adapter count for the owner, and the adapter is hit-tested.
    void BindEventAdapter(Nimbra::UI::Element& eventAdapter);

    void Hover();
    void Out();
    void SkipByDrag();

    bool Active = true;

    HoveringType hoveringType() const { return _hoveringType; }
    HoverState hoverState() const { return _hoverState; }
    float fadeProgress() const { return _fadeProgress; }
    float coolDown() const { return _actionCoolDown; }
    bool fingerBusy() const { return fingerBusy_; }
    bool hasAction() const { return !action_.Empty(); }
    const core::Ref<engine::AudioClip>& clickSound() const { return buttonClick; }

    void BindAction(Nimbra::UI::Element& owner) override;
    void RemoveAction() override {}
    void UpdateAction() override;

private:
    void FingerDown(Nimbra::UI::FingerTouchState& finger);
    void FingerUpdate(Nimbra::UI::FingerTouchState& finger);
    void FingerEnd(Nimbra::UI::FingerTouchState& finger);
    void StateCheck(float deltaSeconds);
    void ApplyShrink();
    bool CoolingDown() const;
    bool OwnerGone() const;
    void InvokeAction();
    Nimbra::UI::Element* HitElement() const;

    IInteractable* _interactRef = nullptr;
    core::Ref<engine::AudioClip> buttonClick;
    HoveringType _hoveringType = HoveringType::SizeAndStyle;
    bool _dragAllowed = true;
    HoverState _hoverState = HoverState::Idle;
    float _fadeProgress = 0.0f;
    bool _animateWithCurve = false;
    bool _prepered = false;
    core::AnimationCurve fadeInCurve, fadeOutCurve;
    core::Signal<> action_;
    // Counts replacements of the action, so a single-use run does not clear an
    // action that replaced it while it ran.
    int actionGeneration_ = 0;
    bool _singleUse = false;
    float _actionCoolDown = kDefaultCoolDownSeconds;
    bool fingerBusy_ = false;
    bool skipedByDrag = false;
    bool fingerOut_ = false;
    // Real seconds of the last accepted release or repeat; none before the first.
    std::optional<double> lastTimeTap;
    bool _repeatMode = false;
    float _repeatTimer = 0.75f;
    std::vector<float> _repeatEdge;
    int _repeatEdgeIndex = 0;
    core::Weak<Nimbra::UI::Element> _eventAdapter;
    core::Weak<Nimbra::UI::Element> pressHitElement_;
};

} // namespace Tarvok::GUI::Components
