/*
 * Runs a press from touch to action: BindAction listens for a finger on the owner, FingerDown
 * claims it and connects FingerUpdate and FingerEnd, and an accepted release schedules the action
 * on a short timer. Hover and Out set a target state, which UpdateAction turns over time into the
 * fade and the shrink. One last-tap time serves both the cooldown and the repeat interval. In
 * HoverState, Release means the press effect is growing and Hover that it is going back; Hovered
 * and Idle are the two ends.
 */
#include "gui/kit/tap/TapController.h"

#include "core/Log.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Clocks.h"
#include "framework/common/Timer.h"
#include "gui/kit/tap/IInteractable.h"
#include "ui/elements/Element.h"
#include "ui/input/FingerTouchState.h"
#include "ui/input/GuiFrame.h"

#include <stdexcept>

namespace Tarvok::GUI::Components {

namespace {

namespace UI = Nimbra::UI;

const std::vector<float> kRepeatEdgeDefaultSeconds = {0.75f, 0.5f, 0.3f, 0.2f, 0.1f};

double Now() { return Nimbra::Common::Clocks::RealTime(); }

} // namespace

TapController::TapController()
    : repeatEdge_(kRepeatEdgeDefaultSeconds) {}

// Drops all connected actions, those from AddAction included, and moves the generation on even
// when the new action is empty.
TapController& TapController::SetAction(std::function<void()> action, bool singleUse) {
    action_.Clear();
    ++actionGeneration_;
    if (action) action_.Connect(std::move(action));
    singleUse_ = singleUse;
    return *this;
}

core::Token TapController::AddAction(std::function<void()> action) {
    if (!action) return {};
    return action_.Connect(std::move(action));
}

bool TapController::UnbindAction(core::Token token) { return action_.Disconnect(token); }

TapController& TapController::SetHoveringType(HoveringType type) {
    hoveringType_ = type;
    return *this;
}

TapController& TapController::SetClickSound(core::Ref<engine::AudioClip> clickSound) {
    buttonClick_ = std::move(clickSound);
    return *this;
}

TapController& TapController::SetDragability(bool allowed) {
    dragAllowed_ = allowed;
    return *this;
}

void TapController::EnableRepeatMode(std::vector<float> timerEdge) {
    repeatMode_ = true;
    // The defaults stand in for an empty table, so front() below and the indexing in FingerUpdate
    // have an element to read.
    repeatEdge_ = timerEdge.empty() ? kRepeatEdgeDefaultSeconds : std::move(timerEdge);
    repeatEdgeIndex_ = 0;
    repeatTimer_ = repeatEdge_.front();
}

void TapController::SetAnimationCurves(core::AnimationCurve fadeIn, core::AnimationCurve fadeOut) {
    fadeInCurve_ = std::move(fadeIn);
    fadeOutCurve_ = std::move(fadeOut);
    animateWithCurve_ = true;
}

void TapController::BindEventAdapter(UI::Element& eventAdapter) {
    eventAdapter.SetEventReference(Owner());
    eventAdapter_ = &eventAdapter;
}

// A finger can outlive its control: a back key may remove the window under it. A
// removed control has let go of its parts, so it is not asked to change its look.
bool TapController::OwnerGone() const {
    const UI::Element* owner = Owner();
    return !owner || owner->IsRemoved();
}

void TapController::Hover() {
    hoverState_ = HoverState::Release;
    if (interactRef_ && !OwnerGone()) interactRef_->Hover();
}

void TapController::Out() {
    hoverState_ = HoverState::Hover;
    if (interactRef_ && !OwnerGone()) interactRef_->Out();
}

void TapController::SkipByDrag() {
    Out();
    skipedByDrag_ = true;
}

void TapController::BindAction(UI::Element& owner) {
    // This raw pointer refers to the owner itself, so it may be used only after Owner() has been
    // found not null.
    interactRef_ = dynamic_cast<IInteractable*>(&owner);
    if (!interactRef_) throw std::logic_error(kNoInteractableMessage);
    // The owner holds this handler, so it keeps the controller weakly; a strong reference would
    // let the two keep each other alive.
    owner.OnFingerDown([weak = core::Weak<TapController>(this)](UI::Element&, UI::Event& e) {
        UI::FingerTouchState* finger = e.touchState();
        if (!finger || weak.Dead()) return;
        weak.Lock()->FingerDown(*finger);
    });
}

void TapController::UpdateAction() { StateCheck(UI::GuiFrame::Current().deltaSeconds); }

bool TapController::CoolingDown() const {
    return lastTimeTap_ && Now() - *lastTimeTap_ < static_cast<double>(actionCoolDown_);
}

UI::Element* TapController::HitElement() const {
    if (UI::Element* hit = pressHitElement_.Get()) return hit;
    return Owner();
}

void TapController::FingerDown(UI::FingerTouchState& finger) {
    if (fingerBusy_ || !Active) return;
    if (CoolingDown()) return;
    fingerBusy_ = true;
    skipedByDrag_ = false;
    fingerOut_ = false;
    // Fixed for the whole press, so binding another adapter meanwhile does not change what is
    // hit-tested. HitElement falls back to the owner if this element dies.
    pressHitElement_ = eventAdapter_.Get() ? eventAdapter_.Get() : Owner();
    // The finger's handlers hold the controller: it must hear the end even when its
    // owner has been removed meanwhile.
    core::Ref<TapController> self(this);
    finger.onUpdate.Connect([self](UI::FingerTouchState& f) { self->FingerUpdate(f); });
    finger.onEnded.Connect([self](UI::FingerTouchState& f) { self->FingerEnd(f); });
    Hover();
}

void TapController::FingerUpdate(UI::FingerTouchState& finger) {
    if (!Active || skipedByDrag_) return;
    if (!dragAllowed_ && finger.dragStarted) {
        // Stays set until the next press, so a finger that comes back inside does not revive this
        // one.
        skipedByDrag_ = true;
        Out();
        return;
    }
    UI::Element* hit = HitElement();
    const bool inside = hit && hit->TestPoint(finger.position);
    if (inside && fingerOut_) {
        fingerOut_ = false;
        Hover();
        repeatEdgeIndex_ = 0;
    } else if (inside) {
        if (!repeatMode_) return;
        // With the default table and no earlier tap, the first update inside runs the action at
        // once, the next ones follow after 0.5, 0.3 and 0.2 seconds, and from then on the interval
        // is 0.1.
        if (lastTimeTap_ && Now() - *lastTimeTap_ < static_cast<double>(repeatTimer_)) return;
        if (buttonClick_) Nimbra::Common::SoundManager::PlayIntarface(buttonClick_);
        lastTimeTap_ = Now();
        if (repeatEdgeIndex_ + 1 < static_cast<int>(repeatEdge_.size())) ++repeatEdgeIndex_;
        repeatTimer_ = repeatEdge_[static_cast<size_t>(repeatEdgeIndex_)];
        // The action may remove the control, so the controller holds itself until Raise returns.
        core::Ref<TapController> keep(this);
        action_.Raise();
    } else if (!fingerOut_) {
        fingerOut_ = true;
        Out();
        repeatEdgeIndex_ = 0;
    }
}

void TapController::FingerEnd(UI::FingerTouchState& finger) {
    fingerBusy_ = false;
    UI::Element* owner = Owner();
    // A control switched off or removed mid-press still lets its look go back.
    if (!Active || !owner || owner->IsRemoved() || (interactRef_ && interactRef_->RefElement().IsRemoved())) {
        if (hoverState_ == HoverState::Release || hoverState_ == HoverState::Hovered) Out();
        return;
    }
    if (skipedByDrag_) return;
    UI::Element* hit = HitElement();
    if (!hit || !hit->TestPoint(finger.position)) return;
    Out();
    repeatEdgeIndex_ = 0;
    // In repeat mode this also keeps a release from adding one more action when the last repeat
    // was less than the cooldown ago, 0.65 seconds by default.
    if (CoolingDown()) return;
    if (buttonClick_) Nimbra::Common::SoundManager::PlayIntarface(buttonClick_);
    // The timer keeps the controller and its owner alive: a window that closed itself
    // between release and action still gets its action run.
    Nimbra::Common::Timer::Create(
        kActionDelaySeconds,
        [self = core::Ref<TapController>(this), owner = core::Ref<UI::Element>(owner)] {
            self->InvokeAction();
        },
        kActionTimerName);
    // The cooldown counts from the release, not from the action: with the defaults, a release at
    // 10.00 runs the action at about 10.16, and presses before 10.65 are ignored.
    lastTimeTap_ = Now();
}

void TapController::InvokeAction() {
    const int generation = actionGeneration_;
    action_.Raise();
    // If the action called SetAction while it ran, the generation has moved on and the new action
    // stays. Otherwise a single-use run clears all connections, those from AddAction too.
    if (singleUse_ && generation == actionGeneration_) {
        action_.Clear();
        ++actionGeneration_;
    }
}

void TapController::StateCheck(float deltaSeconds) {
    switch (hoverState_) {
    case HoverState::Release:
        // At 0.02 seconds a frame this adds 0.2, so the effect takes about five frames to reach
        // full.
        fadeProgress_ += deltaSeconds / kFadeSeconds;
        if (fadeProgress_ >= 1.0f) {
            fadeProgress_ = 1.0f;
            hoverState_ = HoverState::Hovered;
        }
        if (ShrinksOwner(hoveringType_)) {
            if (!prepered_ && Owner()) {
                Owner()->PrepareToPerspective();
                prepered_ = true;
            }
            ApplyShrink();
        }
        break;
    case HoverState::Hover:
        // Going back is all but immediate: a frame of 0.01 seconds or longer takes a full fade to
        // zero.
        fadeProgress_ -= kFadeBackRatePerSecond * deltaSeconds;
        if (fadeProgress_ <= 0.0f) {
            hoverState_ = HoverState::Idle;
            fadeProgress_ = 0.0f;
            if (ShrinksOwner(hoveringType_) && prepered_) {
                prepered_ = false;
                // Rows in scrolling lists keep their perspective mode: the list uses it.
                if (dragAllowed_ && Owner()) Owner()->RemoveParspective();
            }
        }
        if (ShrinksOwner(hoveringType_)) ApplyShrink();
        break;
    case HoverState::Idle:
    case HoverState::Hovered:
        break;
    }
}

void TapController::ApplyShrink() {
    UI::Element* owner = Owner();
    if (!owner) return;
    // Without curves a full press scales the owner to 0.94 and a half fade to 0.97, around its
    // centre.
    float k = kPressedShrink * fadeProgress_;
    if (animateWithCurve_) {
        k *= (hoverState_ == HoverState::Release ? fadeOutCurve_ : fadeInCurve_).Evaluate(fadeProgress_);
    }
    UI::PerspectiveParams params;
    params.pivot = owner->v2Position() + owner->v2Size() * 0.5f;
    params.angle = core::Vec2(0.0f);
    params.zFactor = 0.0f;
    params.scale = 1.0f - k;
    owner->SetPerspectiveRotation(params);
}

} // namespace Tarvok::GUI::Components
