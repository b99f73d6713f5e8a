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
#include "gui/kit/tap/HoveringType.h"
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
    void SetCoolDown(float coolDownSeconds) { actionCoolDown_ = coolDownSeconds; }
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

    HoveringType hoveringType() const { return hoveringType_; }
    HoverState hoverState() const { return hoverState_; }
    float fadeProgress() const { return fadeProgress_; }
    float coolDown() const { return actionCoolDown_; }
    bool fingerBusy() const { return fingerBusy_; }
    bool hasAction() const { return !action_.Empty(); }
    const core::Ref<engine::AudioClip>& clickSound() const { return buttonClick_; }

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

    IInteractable* interactRef_ = nullptr;
    core::Ref<engine::AudioClip> buttonClick_;
    HoveringType hoveringType_ = HoveringType::SizeAndStyle;
    bool dragAllowed_ = true;
    HoverState hoverState_ = HoverState::Idle;
    float fadeProgress_ = 0.0f;
    bool animateWithCurve_ = false;
    bool prepered_ = false;
    core::AnimationCurve fadeInCurve_, fadeOutCurve_;
    core::Signal<> action_;
    // Counts replacements of the action, so a single-use run does not clear an
    // action that replaced it while it ran.
    int actionGeneration_ = 0;
    bool singleUse_ = false;
    float actionCoolDown_ = kDefaultCoolDownSeconds;
    bool fingerBusy_ = false;
    bool skipedByDrag_ = false;
    bool fingerOut_ = false;
    // Real seconds of the last accepted release or repeat; none before the first.
    std::optional<double> lastTimeTap_;
    bool repeatMode_ = false;
    float repeatTimer_ = 0.75f;
    std::vector<float> repeatEdge_;
    int repeatEdgeIndex_ = 0;
    core::Weak<Nimbra::UI::Element> eventAdapter_;
    core::Weak<Nimbra::UI::Element> pressHitElement_;
};

} // namespace Tarvok::GUI::Components
