/*
 * Moves an achievement along its stages, keeping a single one active. SetActiveStage activates a
 * stage and watches its state; TakeActiveStage marks it taken, which the watcher answers by
 * activating the next. InitNew or SetActiveStage must run first, since until then there is no
 * active stage and SetProgress and TakeActiveStage do nothing.
 */
#include "domain/progress/career/AchivementData.h"

#include "core/Errors.h"
#include "core/List.h"
#include "domain/progress/career/AchievementEvents.h"

namespace Tarvok::Progress {

AchivementData::AchivementData(const AchievementConfig& config,
                               std::vector<core::Ref<AchivementStage>> stages, ProgressBus& bus,
                               IPlayerProgress& progress)
    : config_(config)
    , bus_(bus)
    , progress_(progress)
    , _stages(std::move(stages)) {
    for (size_t i = 0; i < _stages.size(); ++i)
        _stages[i]->SetOwner(*this, static_cast<int>(i));
}

AchivementData::~AchivementData() {
    StopWatching();
    if (active_) active_->Deactivate();
}

AchivementStage& AchivementData::Stage(int index) const {
    if (index < 0 || index >= StagesCount())
        core::ThrowIndexOutOfRange(static_cast<size_t>(std::max(index, 0)), _stages.size());
    return *_stages[static_cast<size_t>(index)];
}

int AchivementData::Progress() const { return active_ ? active_->CurrentProgress().Value() : 0; }

void AchivementData::TakeActiveStage() {
    // The local reference keeps the taken stage: the watcher can replace active_ during Take, and
    // the event must still name the old one.
    const core::Ref<AchivementStage> active = active_;
    if (!active || !active->Take()) return;
    AchivementsStageTaked taken(*active, *this);
    bus_.RaiseImmediately(taken);
}

void AchivementData::SetActiveStage(int index) {
    if (index < 0) return;
    // Looked up before anything is released, so an index past the end throws with the current
    // stage intact.
    AchivementStage& next = Stage(index);
    StopWatching();
    if (active_) active_->Deactivate();
    _activeStageIndex = index;
    active_ = core::Ref<AchivementStage>(&next);
    next.Activate();
    // A taken stage has no further state to reach, so it is not watched.
    if (next.CurrentState().Value() != StageState::Taked) WatchState(next);
    _activeStage.Set(core::Ref<IAchivementStageReadonly>(&next));
    if (OnStateChanged) OnStateChanged();
}

void AchivementData::WatchState(AchivementStage& stage) {
    watched_ = core::Ref<AchivementStage>(&stage);
    stage.CurrentState().BindObserver({this,
                                       [this](Nimbra::Common::ObservableValueChanged<StageState>& change) {
                                           // With three stages, taking index 1 activates index 2,
                                           // while taking index 2 goes no further because 3 is not
                                           // below 3.
                                           const StageState state = change.Value();
                                           if (OnStateChanged) OnStateChanged();
                                           if (state == StageState::Taked &&
                                               _activeStageIndex + 1 < StagesCount())
                                               SetActiveStage(_activeStageIndex + 1);
                                       }},
                                      stateBinding_);
}

void AchivementData::StopWatching() {
    // Released while watched_ still holds the stage, so the binding does not outlive what it
    // observes.
    stateBinding_.Release();
    stateBinding_ = {};
    watched_ = nullptr;
}

void AchivementData::SetProgress(int progress) {
    if (active_) active_->SetProgress(progress);
}

void AchivementData::InitNew() {
    _activeStageIndex = 0;
    SetActiveStage(0);
}

} // namespace Tarvok::Progress
