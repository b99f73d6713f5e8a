/*
 * Turns numbered component events into a three-state interaction and runs the side effects of
 * entering each state. ProcessEvent picks the state, and ChangeState drops repeats and calls
 * Reset, Begin or Complite. These share the progress ring and the playing sound: Begin starts
 * them, Reset and Complite end them. Progress reports move the ring without touching the state.
 */
#include "presentation/battleview/interact/InterractableView.h"

#include "core/fields/FieldOps.h"
#include "domain/model/EntityEvents.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/level/IBattleViewHost.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

#include <variant>

namespace Tarvok::Battle::FrontEnd {
namespace {

using Nimbra::Common::SoundManager;

void PlayOnce(const core::Ref<engine::AudioClip>& clip) {
    if (clip) SoundManager::PlayIntarface(clip, 1.0f, false, 0.0f, 1.0f);
}

} // namespace

// Copies only the bindings and clips. State, ring and sound keep their defaults, so a copy starts
// idle and cannot close the original's ring.
InterractableView::InterractableView(const InterractableView& other)
    : ComponentView(other)
    , _onBeginInterract(other._onBeginInterract)
    , _onComplited(other._onComplited)
    , _onReset(other._onReset)
    , _interractClip(other._interractClip)
    , _complitedClip(other._complitedClip)
    , _canselClip(other._canselClip) {}

IBattleViewHost* InterractableView::Host() const {
    LevelFrontEnd* level = LevelFrontEnd::Current();
    return level ? &level->Host() : nullptr;
}

void InterractableView::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    ComponentView::ProcessEvent(simpleAction);
    switch (simpleAction.EventNumber()) {
    case kIdleEvent:
        ChangeState(InterractableState::Idle);
        break;
    case kProgressEvent:
        ChangeState(InterractableState::Progress);
        break;
    case kComplitedEvent:
        ChangeState(InterractableState::Complited);
        break;
    case kProgressReportEvent:
        if (_progressGUI) {
            // The percentage comes from the variant when it holds an int32_t, otherwise from
            // CustomInt; 35 becomes 0.35.
            const int32_t* percent = std::get_if<int32_t>(&simpleAction.CustomData);
            const int32_t value = percent ? *percent : simpleAction.CustomInt;
            _progressGUI->SetValue(static_cast<float>(value) * 0.01f);
        }
        break;
    default:
        break;
    }
}

void InterractableView::ChangeState(InterractableState state) {
    // Keeps a repeated event from replaying sounds and reactions. A new view is already Idle, so a
    // first idle event does nothing.
    if (state == _state) return;
    switch (state) {
    case InterractableState::Idle:
        Reset();
        break;
    case InterractableState::Progress:
        Begin();
        break;
    case InterractableState::Complited:
        Complite();
        break;
    }
    _state = state;
}

void InterractableView::CustomDisableAction() { CloseRing(); }

void InterractableView::CloseRing() {
    if (!_progressGUI) return;
    // The member is emptied before Close, so anything Close calls back into finds no ring, while
    // the local reference keeps the marker alive.
    core::Ref<IHudMarker> ring = std::move(_progressGUI);
    _progressGUI.Reset();
    ring->Close();
}

void InterractableView::StopInteractionSound() {
    if (_clipState && !_clipState->removed) _clipState->Remove();
    _clipState.Reset();
}

void InterractableView::Reset() {
    _onReset.Invoke();
    CloseRing();
    PlayOnce(_canselClip);
    StopInteractionSound();
    CustomResetAction();
}

void InterractableView::Begin() {
    _onBeginInterract.Invoke();
    if (_interractClip) _clipState = SoundManager::PlayIntarface(_interractClip, 1.0f, false, 0.0f, 1.0f);
    // The host may return no ring; later progress reports are then ignored.
    if (!_progressGUI)
        if (IBattleViewHost* host = Host()) _progressGUI = host->CreateRing(Owner());
    CustomBeginAction();
}

void InterractableView::Complite() {
    _onComplited.Invoke();
    PlayOnce(_complitedClip);
    StopInteractionSound();
    CloseRing();
    CustomCompliteAction();
    EntityView* entity = EntityOwner();
    IBattleViewHost* host = Host();
    if (entity && host) {
        Model::EntityInterracted event(dynamic_cast<AgentView*>(this) != nullptr, true);
        host->RaiseEvent(event);
    }
}

} // namespace Tarvok::Battle::FrontEnd
