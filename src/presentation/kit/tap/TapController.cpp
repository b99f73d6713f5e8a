/*
 * Turns a finger's press on the owner into a press effect and an action. BindAction listens for
 * the finger; FingerDown then follows that finger until FingerEnd, which starts a short timer that
 * runs the action. Hover and Out set the phase of the effect, and UpdateAction moves the shrink
 * along frame by frame. The time of the last tap is shared by the cool-down and the repeats of a
 * held finger.
 */
#include "presentation/kit/tap/TapController.h"

#include "core/Log.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Clocks.h"
#include "framework/common/Timer.h"
#include "presentation/kit/tap/IInteractable.h"
#include "ui/elements/Element.h"
#include "ui/input/FingerTouchState.h"
#include "ui/input/GuiFrame.h"

#include <stdexcept>

namespace Tarvok::GUI::Components {

namespace {

namespace UI = Nimbra::UI;

// Waits between the repeats of a held finger, from slow to fast. They also replace an empty list
// in EnableRepeatMode, so that front() there has an element to read.
const std::vector<float> kRepeatEdgeDefaultSeconds = {0.75f, 0.5f, 0.3f, 0.2f, 0.1f};

double Now() { return Nimbra::Common::Clocks::RealTime(); }

} // namespace

TapController::TapController()
    : _repeatEdge(kRepeatEdgeDefaultSeconds) {}

// Drops every connected action, those from AddAction included. The new generation number tells a
// running InvokeAction that the actions were replaced; an empty action leaves the control with
// none.
TapController& TapController::SetAction(std::function<void()> action, bool singleUse) {
    action_.Clear();
    ++actionGeneration_;
    if (action) action_.Connect(std::move(action));
    _singleUse = singleUse;
    return *this;
}

// Joins the actions already connected instead of replacing them. An empty function connects
// nothing and returns a default token.
core::Token TapController::AddAction(std::function<void()> action) {
    if (!action) return {};
    return action_.Connect(std::move(action));
}

bool TapController::UnbindAction(core::Token token) { return action_.Disconnect(token); }

TapController& TapController::SetHoveringType(HoveringType type) {
    _hoveringType = type;
    return *this;
}

TapController& TapController::SetClickSound(core::Ref<engine::AudioClip> clickSound) {
    buttonClick = std::move(clickSound);
    return *this;
}

TapController& TapController::SetDragability(bool allowed) {
    _dragAllowed = allowed;
    return *this;
}

void TapController::EnableRepeatMode(std::vector<float> timerEdge) {
    _repeatMode = true;
    _repeatEdge = timerEdge.empty() ? kRepeatEdgeDefaultSeconds : std::move(timerEdge);
    _repeatEdgeIndex = 0;
    _repeatTimer = _repeatEdge.front();
}

void TapController::SetAnimationCurves(core::AnimationCurve fadeIn, core::AnimationCurve fadeOut) {
    fadeInCurve = std::move(fadeIn);
    fadeOutCurve = std::move(fadeOut);
    _animateWithCurve = true;
}

// The adapter takes touches for the owner, and FingerDown then tests the finger against the
// adapter's area instead. Owner() is read here, so the controller must already belong to its
// element.
void TapController::BindEventAdapter(UI::Element& eventAdapter) {
    eventAdapter.SetEventReference(Owner());
    _eventAdapter = &eventAdapter;
}

// A finger can outlive its control: a back key may remove the window under it. A
// removed control has let go of its parts, so it is not asked to change its look.
bool TapController::OwnerGone() const {
    const UI::Element* owner = Owner();
    return !owner || owner->IsRemoved();
}

// Release is the growing phase despite its name: StateCheck carries it on to Hovered. The owner's
// look changes at once, the shrink over the next frames.
void TapController::Hover() {
    _hoverState = HoverState::Release;
    if (_interactRef && !OwnerGone()) _interactRef->Hover();
}

void TapController::Out() {
    _hoverState = HoverState::Hover;
    if (_interactRef && !OwnerGone()) _interactRef->Out();
}

void TapController::SkipByDrag() {
    Out();
    skipedByDrag = true;
}

// The owner must implement IInteractable, otherwise this throws before anything is connected. Its
// handler holds the controller weakly, so the handler alone does not keep it alive.
void TapController::BindAction(UI::Element& owner) {
    _interactRef = dynamic_cast<IInteractable*>(&owner);
    if (!_interactRef) throw std::logic_error(kNoInteractableMessage);
    owner.OnFingerDown([weak = core::Weak<TapController>(this)](UI::Element&, UI::Event& e) {
        UI::FingerTouchState* finger = e.touchState();
        if (!finger || weak.Dead()) return;
        weak.Lock()->FingerDown(*finger);
    });
}

void TapController::UpdateAction() { StateCheck(UI::GuiFrame::Current().deltaSeconds); }

// Before the first tap lastTimeTap is empty and nothing is cooling down.
bool TapController::CoolingDown() const {
    return lastTimeTap && Now() - *lastTimeTap < static_cast<double>(_actionCoolDown);
}

UI::Element* TapController::HitElement() const {
    if (UI::Element* hit = pressHitElement_.Get()) return hit;
    return Owner();
}

void TapController::FingerDown(UI::FingerTouchState& finger) {
    // One finger at a time: a second one is ignored until FingerEnd frees the control. A press
    // during the cool-down is dropped whole, with no effect shown.
    if (fingerBusy_ || !Active) return;
    if (CoolingDown()) return;
    fingerBusy_ = true;
    skipedByDrag = false;
    fingerOut_ = false;
    // Chosen once per press, so the same area is tested from the touch to the release.
    pressHitElement_ = _eventAdapter.Get() ? _eventAdapter.Get() : Owner();
    // The finger's handlers hold the controller: it must hear the end even when its
    // owner has been removed meanwhile.
    core::Ref<TapController> self(this);
    finger.onUpdate.Connect([self](UI::FingerTouchState& f) { self->FingerUpdate(f); });
    finger.onEnded.Connect([self](UI::FingerTouchState& f) { self->FingerEnd(f); });
    Hover();
}

void TapController::FingerUpdate(UI::FingerTouchState& finger) {
    if (!Active || skipedByDrag) return;
    // A drag ends the press for good: later updates return early, and FingerEnd runs no action
    // because of the same flag.
    if (!_dragAllowed && finger.dragStarted) {
        skipedByDrag = true;
        Out();
        return;
    }
    UI::Element* hit = HitElement();
    const bool inside = hit && hit->TestPoint(finger.position);
    // Hover and Out run only when the finger crosses the edge, not on each update. Coming back
    // inside also starts the repeats from the slow end again.
    if (inside && fingerOut_) {
        fingerOut_ = false;
        Hover();
        _repeatEdgeIndex = 0;
    } else if (inside) {
        if (!_repeatMode) return;
        // With no tap recorded yet, the first repeat comes on the first update inside the area.
        if (lastTimeTap && Now() - *lastTimeTap < static_cast<double>(_repeatTimer)) return;
        if (buttonClick) Nimbra::Common::SoundManager::PlayIntarface(buttonClick);
        lastTimeTap = Now();
        // Stops at the last entry. Starting from index 0 with the default list, the waits after
        // successive repeats are 0.5, 0.3, 0.2 and 0.1 seconds, then 0.1 for as long as the finger
        // stays.
        if (_repeatEdgeIndex + 1 < static_cast<int>(_repeatEdge.size())) ++_repeatEdgeIndex;
        _repeatTimer = _repeatEdge[static_cast<size_t>(_repeatEdgeIndex)];
        // An action may remove the control and with it the last other reference to this
        // controller; this one lasts until the call is over.
        core::Ref<TapController> keep(this);
        action_.Raise();
    } else if (!fingerOut_) {
        fingerOut_ = true;
        Out();
        _repeatEdgeIndex = 0;
    }
}

void TapController::FingerEnd(UI::FingerTouchState& finger) {
    // Cleared before the early returns, so whichever way the press ends, the next finger is
    // accepted.
    fingerBusy_ = false;
    UI::Element* owner = Owner();
    // A control switched off or removed mid-press still lets its look go back.
    if (!Active || !owner || owner->IsRemoved() || (_interactRef && _interactRef->RefElement().IsRemoved())) {
        if (_hoverState == HoverState::Release || _hoverState == HoverState::Hovered) Out();
        return;
    }
    if (skipedByDrag) return;
    UI::Element* hit = HitElement();
    if (!hit || !hit->TestPoint(finger.position)) return;
    // Comes before the cool-down test, so the look goes back even when the tap itself is
    // swallowed. A repeat also sets lastTimeTap, so letting go within the cool-down after one adds
    // no further action.
    Out();
    _repeatEdgeIndex = 0;
    if (CoolingDown()) return;
    if (buttonClick) Nimbra::Common::SoundManager::PlayIntarface(buttonClick);
    // The timer keeps the controller and its owner alive: a window that closed itself
    // between release and action still gets its action run.
    Nimbra::Common::Timer::Create(
        kActionDelaySeconds,
        [self = core::Ref<TapController>(this), owner = core::Ref<UI::Element>(owner)] {
            self->InvokeAction();
        },
        kActionTimerName);
    // The cool-down counts from the release, not from the delayed action.
    lastTimeTap = Now();
}

// A single-use action may install its successor while it runs. If the generation was 4 and the
// action calls SetAction, it is now 5 and the new action stays; if it is still 4, all connected
// actions are cleared.
void TapController::InvokeAction() {
    const int generation = actionGeneration_;
    action_.Raise();
    if (_singleUse && generation == actionGeneration_) {
        action_.Clear();
        ++actionGeneration_;
    }
}

// Both directions move the same _fadeProgress between 0 and 1, so a press let go at 0.5 fades back
// from 0.5 without a jump. Progress advances for every hovering type, but only the shrinking ones
// touch the owner's perspective.
void TapController::StateCheck(float deltaSeconds) {
    switch (_hoverState) {
    case HoverState::Release:
        _fadeProgress += deltaSeconds / kFadeSeconds;
        if (_fadeProgress >= 1.0f) {
            _fadeProgress = 1.0f;
            _hoverState = HoverState::Hovered;
        }
        if (ShrinksOwner(_hoveringType)) {
            // Done once per press, before the first shrink is applied; the fade back clears the
            // flag when it reaches 0.
            if (!_prepered && Owner()) {
                Owner()->PrepareToPerspective();
                _prepered = true;
            }
            ApplyShrink();
        }
        break;
    case HoverState::Hover:
        _fadeProgress -= kFadeBackRatePerSecond * deltaSeconds;
        if (_fadeProgress <= 0.0f) {
            _hoverState = HoverState::Idle;
            _fadeProgress = 0.0f;
            if (ShrinksOwner(_hoveringType) && _prepered) {
                _prepered = false;
                // Rows in scrolling lists keep their perspective mode: the list uses it.
                if (_dragAllowed && Owner()) Owner()->RemoveParspective();
            }
        }
        // Also runs in the frame where progress reaches 0, which sets the scale to exactly 1 and
        // leaves no trace of the shrink.
        if (ShrinksOwner(_hoveringType)) ApplyShrink();
        break;
    case HoverState::Idle:
    case HoverState::Hovered:
        break;
    }
}

void TapController::ApplyShrink() {
    UI::Element* owner = Owner();
    if (!owner) return;
    float k = kPressedShrink * _fadeProgress;
    // The curve weights the linear progress instead of replacing it: progress 0.5 with a curve
    // value of 0.8 gives 0.4 of the full shrink. Growing reads fadeOutCurve, the other phases
    // fadeInCurve.
    if (_animateWithCurve) {
        k *= (_hoverState == HoverState::Release ? fadeOutCurve : fadeInCurve).Evaluate(_fadeProgress);
    }
    UI::PerspectiveParams params;
    // The centre of the owner, so it shrinks evenly from all sides: position (100, 40) and size
    // (60, 20) give (130, 50). It is worked out anew on each call and so follows an owner that
    // moves.
    params.pivot = owner->v2Position() + owner->v2Size() * 0.5f;
    params.angle = core::Vec2(0.0f);
    params.zFactor = 0.0f;
    params.scale = 1.0f - k;
    owner->SetPerspectiveRotation(params);
}

} // namespace Tarvok::GUI::Components
