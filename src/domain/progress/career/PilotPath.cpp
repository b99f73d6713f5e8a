/*
 * Turns a configured list of medal totals and rewards into stages and moves one current stage
 * along them. The current stage observes the journey's medals and becomes Ready;
 * TryTakeCurrentData then grants its reward, raises currentRewardIndex_ and activates the next
 * one. Stages compare their own index with that shared counter to know whether they are taken, so
 * the counter has to change before SetActiveStage is called. When it equals the number of stages
 * the path is finished and the current stage is null.
 */
#include "domain/progress/career/PilotPath.h"

#include "core/math/Random.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/RewardSourceModel.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/MedalNotifications.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/root/IProgressPresenter.h"
#include "domain/progress/statistics/MetricsSharedParamsProvider.h"
#include "framework/FApplication.h"
#include "framework/statistic/MetricsController.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tarvok::Progress {

core::Ref<PilotPathConfig> PilotPathConfig::Load(const ConfigSource& source,
                                                 const RewardPrefabContext& context) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath, context);
}

core::Ref<PilotPathConfig> PilotPathConfig::FromJson(const core::Json& config, std::string_view file,
                                                     const RewardPrefabContext& context) {
    auto result = core::Make<PilotPathConfig>();
    const ConfigNode root(std::string(file), "", config);
    for (const ConfigNode& step : root.Array("steps")) {
        PilotPathStepConfig read{step.Int("medals"), ReadRewardPrefab(step.Child("reward"), context)};
        // Totals must rise strictly: 5, 12, 12 fails at the third step. The first step has no
        // predecessor to be compared with.
        if (!result->steps_.empty() && read.MedalsCount <= result->steps_.back().MedalsCount)
            step.Fail("medals", "must rise from step to step");
        result->steps_.push_back(std::move(read));
    }
    // InitNew takes the front stage without a check and relies on this rule.
    if (result->steps_.empty()) root.Fail("steps", "must hold at least one step");
    return result;
}

PilotPathStage::PilotPathStage(PilotPath& path, int index, const PilotPathStepConfig& step, int startMedals)
    : path_(path)
    , targetMedalsCount_(step.MedalsCount)
    , startMedalsCount_(startMedals)
    , reward_(Settled(step.RewardPrefab->CreateReward()))
    , index_(index) {}

// The observer captures this stage, so the binding must end with it.
PilotPathStage::~PilotPathStage() { medals_.Release(); }

// A stage below the path's counter becomes Taked whatever the argument says. Otherwise false only
// stops watching the medals and keeps the state, and true starts watching.
void PilotPathStage::SetActive(bool active) {
    if (index_ < path_.CurrentRewardIndex()) {
        medals_.Release();
        state_.Set(PilotStageState::Taked);
        return;
    }
    if (!active) {
        medals_.Release();
        medals_ = {};
        return;
    }
    // Activating a stage that already watches must not bind a second observer.
    if (medals_.IsSet()) return;
    path_.Progress().Journey().MedalsCount().BindObserver(
        {this,
         [this](Nimbra::Common::ObservableValueChanged<int>& change) {
             // Taked is final, while Ready falls back to NotReady if the medal count drops below
             // the target.
             if (state_.Value() == PilotStageState::Taked) return;
             state_.Set(change.Value() >= targetMedalsCount_ ? PilotStageState::Ready
                                                             : PilotStageState::NotReady);
         }},
        medals_);
}

// The caller checks that the stage is Ready; nothing here does. The reward is applied before it is
// shown, and the crate's slot is looked up only after that. If the slot is not a BuyableSlot, the
// cast hands the presenter a null slot.
void PilotPathStage::Take() {
    GameProgress& progress = path_.Progress();
    reward_->Apply(progress, "career.pilotPath");
    if (auto* crate = dynamic_cast<Reward_Crate*>(reward_.Get()))
        progress.Presenter().ShowCrate(
            *crate, dynamic_cast<BuyableSlot*>(progress.Crates().GetSlotByCrateUid(crate->CrateUid())));
    else
        progress.Presenter().ShowRewards({reward_}, CustomChestData());
    state_.Set(PilotStageState::Taked);
}

PilotPath::PilotPath(GameProgress& progress, const PilotPathConfig& config)
    : progress_(progress) {
    const auto& steps = config.Steps();
    for (size_t i = 0; i < steps.size(); ++i) {
        // A stage starts one medal after the previous target: targets 5, 12 and 20 give starts 0,
        // 6 and 13.
        const int start = i == 0 ? 0 : steps[i - 1].MedalsCount + 1;
        _stages.push_back(core::Make<PilotPathStage>(*this, static_cast<int>(i), steps[i], start));
    }
}

// The old stage is switched off while the counter already has its new value, so a stage just taken
// ends as Taked and not merely unwatched. A null stage leaves the path with nothing current.
void PilotPath::SetActiveStage(const core::Ref<PilotPathStage>& stage) {
    if (const core::Ref<PilotPathStage> current = currentStage_.Value()) current->SetActive(false);
    currentStage_.Set(stage);
    if (stage) stage->SetActive(true);
}

void PilotPath::InitNew() {
    currentRewardIndex_ = 0;
    SetActiveStage(_stages.front());
}

void PilotPath::Parse(const core::Json& map) {
    // A negative count is read as nothing taken.
    currentRewardIndex_ =
        std::clamp(map.Get(JSON_TAKED_STAGE_INDEX).AsInt(0), 0, static_cast<int>(_stages.size()));
    // Marks the stages below the restored counter as taken; SetActive reads the counter, so it has
    // to be set by now.
    for (const core::Ref<PilotPathStage>& stage : _stages)
        if (stage->Index() < currentRewardIndex_) stage->SetActive(false);
    // With three stages, a saved count of 1 makes the second stage current, while 3 or a larger
    // number clamped to 3 leaves none.
    SetActiveStage(currentRewardIndex_ < static_cast<int>(_stages.size())
                       ? _stages[static_cast<size_t>(currentRewardIndex_)]
                       : nullptr);
}

void PilotPath::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.WriteInt(JSON_TAKED_STAGE_INDEX, currentRewardIndex_);
    writer.EndMap();
}

// Returns false and changes nothing when the path is finished or the current stage is not Ready.
bool PilotPath::TryTakeCurrentData() {
    const core::Ref<PilotPathStage> stage = currentStage_.Value();
    if (!stage || stage->State().Value() != PilotStageState::Ready) return false;
    stage->Take();
    EventParams params = progress_.CommonEventParams();
    params.emplace_back("RewardIndex", stage->Index());
    // The event is logged after the update, so the closure owns its parameters, gathered before
    // the path moves on.
    Nimbra::FApplication::AfterUpdate().Add(
        [params = std::move(params)] {
            Nimbra::Statistic::MetricsController::LogCustomEvent("PilotPathTaked", params);
        },
        "PilotPath.TryTakeCurrentData");
    progress_.MarkAsDirty();
    // Raised before SetActiveStage, which needs the new value both to close the old stage and to
    // choose the next.
    ++currentRewardIndex_;
    SetActiveStage(currentRewardIndex_ < static_cast<int>(_stages.size())
                       ? _stages[static_cast<size_t>(currentRewardIndex_)]
                       : nullptr);
    return true;
}

void PilotPath::PushRequest(NotificationRequest& request) const {
    const core::Ref<PilotPathStage> stage = currentStage_.Value();
    if (!stage) return;
    const int missing = stage->TargetMedalsCount() - progress_.Journey().MedalsCount().Value();
    // A stage already reached waits in the game itself; only a close one is worth a reminder.
    if (missing < 1 || missing > 3) return;
    // One of two delays with equal chance, 23040 or 34560 seconds, which is 6.4 or 9.6 hours.
    const int delay = core::SharedRandom().Value01() < 0.5f ? kReminderSeconds - kReminderSpreadSeconds
                                                            : kReminderSeconds + kReminderSpreadSeconds;
    request.Add(GetMedalsForReward(delay, missing));
}

} // namespace Tarvok::Progress
