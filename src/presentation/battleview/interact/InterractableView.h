#pragma once
// An object the jet must stay near for a while, such as an agent to rescue: the
// view plays the rescue's sounds and bound reactions, shows the progress ring while
// it runs and tells the game when it completes.
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/interact/SceneEventList.h"
#include "presentation/battleview/level/IBattleViewHost.h"

#include "core/Ref.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/SoundManager.h"

namespace Tarvok::Battle::FrontEnd {

enum class InterractableState { Idle = 1, Progress = 2, Complited = 3 };

class InterractableView : public ComponentView {
public:
    static constexpr int kIdleEvent = Core::ComponentEvents::kInteractState + 1;
    static constexpr int kProgressEvent = Core::ComponentEvents::kInteractState + 2;
    static constexpr int kComplitedEvent = Core::ComponentEvents::kInteractState + 3;
    static constexpr int kProgressReportEvent = Core::ComponentEvents::kInteractProgress;

    SceneEventList _onBeginInterract;
    SceneEventList _onComplited;
    SceneEventList _onReset;
    core::Ref<engine::AudioClip> _interractClip;
    core::Ref<engine::AudioClip> _complitedClip;
    core::Ref<engine::AudioClip> _canselClip;

    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    void CustomDisableAction() override;
    void ChangeState(InterractableState state);

    InterractableState State() const { return _state; }
    IHudMarker* ProgressRing() const { return _progressGUI.Get(); }

protected:
    InterractableView() = default;
    InterractableView(const InterractableView& other);

    // The battle's screens; the current front end's by default.
    virtual IBattleViewHost* Host() const;

    virtual void CustomResetAction() {}
    virtual void CustomBeginAction() {}
    virtual void CustomCompliteAction() {}

private:
    void Reset();
    void Begin();
    void Complite();
    void CloseRing();
    void StopInteractionSound();

    InterractableState _state = InterractableState::Idle;
    core::Ref<IHudMarker> _progressGUI;
    core::Ref<Nimbra::Common::SoundManager::ClipState> _clipState;
};

class AgentView : public ViewOf<AgentView, InterractableView> {
public:
    static constexpr int kComponentType = 195;

    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_interractClip", &AgentView::_interractClip),
        core::Field("_complitedClip", &AgentView::_complitedClip),
        core::Field("_canselClip", &AgentView::_canselClip),
        core::Field("_onBeginInterract", &AgentView::_onBeginInterract),
        core::Field("_onComplited", &AgentView::_onComplited), core::Field("_onReset", &AgentView::_onReset));
};

} // namespace Tarvok::Battle::FrontEnd
