#pragma once
// One achievement: its ladder of stages and the active one, the only stage that
// counts. When the active stage is taken, the next one becomes active; the last
// stays active once taken.
#include "domain/progress/career/AchivementStage.h"
#include "domain/progress/root/IPlayerProgress.h"

namespace Tarvok::Progress {

class AchivementData : public core::Object, public IPlayerProgress {
public:
    AchivementData(const AchievementConfig& config, std::vector<core::Ref<AchivementStage>> stages,
                   ProgressBus& bus, IPlayerProgress& progress);
    ~AchivementData() override;

    const std::string& ID() const { return config_.ID(); }
    const AchievementConfig& Config() const { return config_; }
    int StagesCount() const { return static_cast<int>(_stages.size()); }
    int ActiveStageIndex() const { return _activeStageIndex; }
    AchivementStage& Stage(int index) const;
    // The active stage as the screens see it.
    Nimbra::Common::IObservableValueProvider<core::Ref<IAchivementStageReadonly>>& ActiveStage() const {
        return _activeStage.Get();
    }
    AchivementStage* ActiveStageData() const { return active_.Get(); }
    // The active stage's progress.
    int Progress() const;

    // Takes the active stage once it is complete and tells the bus.
    void TakeActiveStage();
    // Throws core::IndexOutOfRange for an index past the stages; a negative one does nothing.
    void SetActiveStage(int index);
    void SetProgress(int progress);
    void InitNew();
    void MarkAsDirty() override { progress_.MarkAsDirty(); }

    // Raised whenever the active stage changes state, and when another stage becomes active.
    std::function<void()> OnStateChanged;

private:
    void WatchState(AchivementStage& stage);
    void StopWatching();

    const AchievementConfig& config_;
    ProgressBus& bus_;
    IPlayerProgress& progress_;
    std::vector<core::Ref<AchivementStage>> _stages;
    OwnedValue<core::Ref<IAchivementStageReadonly>> _activeStage{"ActiveStage"};
    core::Ref<AchivementStage> active_;
    core::Ref<AchivementStage> watched_;
    Nimbra::Common::ObservableBinding<StageState> stateBinding_;
    int _activeStageIndex = 0;
};

} // namespace Tarvok::Progress
