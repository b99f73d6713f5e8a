#pragma once
// The pilot path: a ladder of rewards paid for journey medals. Only the current
// stage watches the medal count and turns Ready once it is reached; taking it grants
// its reward and makes the next stage current. Saved as {"taked": stages taken}.
#include "domain/progress/economy/Reward.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/OwnedValue.h"

#include <vector>

namespace Tarvok::Progress {

class GameProgress;
class NotificationRequest;
class PilotPath;

struct PilotPathStepConfig {
    int32_t MedalsCount = 0;
    core::Ref<Tarvok::Progress::RewardPrefab> RewardPrefab;
};

class PilotPathConfig : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/Pilot/PilotPathConfig";
    // Throws ConfigError: no step, or medal totals that do not rise.
    static core::Ref<PilotPathConfig> Load(const ConfigSource& source, const RewardPrefabContext& context);
    static core::Ref<PilotPathConfig> FromJson(const core::Json& config, std::string_view file,
                                               const RewardPrefabContext& context);
    const std::vector<PilotPathStepConfig>& Steps() const { return steps_; }

private:
    std::vector<PilotPathStepConfig> steps_;
};

enum class PilotStageState : int32_t { NotReady = 0, Ready = 1, Taked = 2 };

class PilotPathStage : public core::Object {
public:
    PilotPathStage(PilotPath& path, int index, const PilotPathStepConfig& step, int startMedals);
    ~PilotPathStage() override;

    int32_t TargetMedalsCount() const { return targetMedalsCount_; }
    int32_t StartMedalsCount() const { return startMedalsCount_; }
    const core::Ref<Tarvok::Progress::Reward>& Reward() const { return reward_; }
    int Index() const { return index_; }
    Nimbra::Common::IObservableValueProvider<PilotStageState>& State() const { return state_.Get(); }

    void SetActive(bool active);
    // Grants the reward, shows it and marks the stage taken.
    void Take();

private:
    PilotPath& path_;
    int32_t targetMedalsCount_;
    int32_t startMedalsCount_;
    core::Ref<Tarvok::Progress::Reward> reward_;
    int index_;
    OwnedValue<PilotStageState> state_{"PilotPathStage.state", PilotStageState::NotReady};
    Nimbra::Common::ObservableBinding<int> medals_;
};

class PilotPath {
public:
    static constexpr const char* JSON_TAKED_STAGE_INDEX = "taked";
    static constexpr int kReminderSeconds = 28800;
    static constexpr int kReminderSpreadSeconds = 5760;

    PilotPath(GameProgress& progress, const PilotPathConfig& config);

    GameProgress& Progress() const { return progress_; }
    Nimbra::Common::IObservableValueProvider<core::Ref<PilotPathStage>>& CurrentStage() const {
        return currentStage_.Get();
    }
    int CurrentRewardIndex() const { return currentRewardIndex_; }
    const std::vector<core::Ref<PilotPathStage>>& Stages() const { return _stages; }

    // Takes the current stage when it is Ready.
    bool TryTakeCurrentData();
    void InitNew();
    void Parse(const core::Json& map);
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const;
    void PushRequest(NotificationRequest& request) const;

private:
    void SetActiveStage(const core::Ref<PilotPathStage>& stage);

    GameProgress& progress_;
    OwnedValue<core::Ref<PilotPathStage>> currentStage_{"pilotPathStage"};
    int currentRewardIndex_ = 0;
    std::vector<core::Ref<PilotPathStage>> _stages;
};

} // namespace Tarvok::Progress
