/*
 * Moves one achievement along its stages, with at most one active at a time. SetActiveStage swaps
 * the active stage and observes its state; once that state becomes Taked, the observer calls
 * SetActiveStage for the next index. TakeActiveStage starts this chain through the stage's Take
 * and then announces the taken stage on the bus.
 */
#include "progress/career/AchivementData.h"

#include "core/Errors.h"
#include "core/List.h"
#include "progress/career/AchievementEvents.h"

namespace Tarvok::Progress {

AchivementData::AchivementData(const AchievementConfig& config,
                               std::vector<core::Ref<AchivementStage>> stages, ProgressBus& bus)
    : config_(config)
    , bus_(bus)
    , stages_(std::move(stages)) {
    for (size_t i = 0; i < stages_.size(); ++i)
        stages_[i]->SetOwner(*this, static_cast<int>(i));
}

AchivementData::~AchivementData() {
    // The observer goes first, so a state change during Deactivate cannot call into an object
    // being destroyed.
    StopWatching();
    if (activeStage_.Value()) activeStage_.Value()->Deactivate();
}

AchivementStage& AchivementData::Stage(int index) const {
    if (index < 0 || index >= StagesCount())
        core::ThrowIndexOutOfRange(static_cast<size_t>(std::max(index, 0)), stages_.size());
    return *stages_[static_cast<size_t>(index)];
}

int AchivementData::Progress() const {
    const core::Ref<AchivementStage>& active = activeStage_.Value();
    return active ? active->CurrentProgress().Value() : 0;
}

void AchivementData::TakeActiveStage() {
    // A copy, not a reference: Take may already move activeStage_ on, and the event must still
    // report the taken stage, for example 0 when stage 1 is now active.
    const core::Ref<AchivementStage> active = activeStage_.Value();
    if (!active || !active->Take()) return;
    AchivementsStageTaked taken(ID(), active->Index());
    bus_.RaiseImmediately(taken);
}

void AchivementData::SetActiveStage(int index) {
    if (index < 0) return;
    // Looked up before anything changes, so an index past the end throws with the old stage still
    // active.
    AchivementStage& next = Stage(index);
    StopWatching();
    if (const core::Ref<AchivementStage>& current = activeStage_.Value()) current->Deactivate();
    activeStageIndex_ = index;
    next.Activate();
    if (next.CurrentState().Value() != StageState::Taked) WatchState(next);
    // Set before the callback, so a listener that reads ActiveStage finds the new one.
    activeStage_.Set(core::Ref<AchivementStage>(&next));
    if (OnStateChanged) OnStateChanged();
}

void AchivementData::WatchState(AchivementStage& stage) {
    watched_ = core::Ref<AchivementStage>(&stage);
    stage.CurrentState().BindObserver({this,
                                       [this](Nimbra::Common::ObservableValueChanged<StageState>& change) {
                                           const StageState state = change.Value();
                                           if (OnStateChanged) OnStateChanged();
                                           // The last stage has no successor and stays active:
                                           // with three stages, index 2 fails 2 + 1 < 3.
                                           if (state == StageState::Taked &&
                                               activeStageIndex_ + 1 < StagesCount())
                                               SetActiveStage(activeStageIndex_ + 1);
                                       }},
                                      stateBinding_);
}

void AchivementData::StopWatching() {
    // The binding is released before the Ref that keeps the observed stage alive.
    stateBinding_.Release();
    stateBinding_ = {};
    watched_ = nullptr;
}

void AchivementData::SetProgress(int progress) {
    if (const core::Ref<AchivementStage>& active = activeStage_.Value()) active->SetProgress(progress);
}

void AchivementData::InitNew() {
    activeStageIndex_ = 0;
    SetActiveStage(0);
}

} // namespace Tarvok::Progress
