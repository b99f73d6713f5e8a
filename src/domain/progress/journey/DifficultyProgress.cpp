/*
 * Counts the battles of one difficulty, reports them as metric events and passes them on to the
 * journey and the event bus. Started must come before Win or Failed: it counts the try and gathers
 * the booster parameters that the end reports again. Medals arrive one by one through
 * CompliteTask, and CheckTasks, run by Win and Load, judges them together. When it finds all four,
 * the change of EveryTaskComplited unlocks the difficulty chained behind this one.
 */
#include "domain/progress/journey/DifficultyProgress.h"

#include "core/Errors.h"
#include "core/Log.h"
#include "core/json/Json.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/MetricsSharedParamsProvider.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/events/EvensExtention.h"
#include "framework/json/JSON_Writer.h"
#include "framework/save/SavedFields.h"
#include "framework/statistic/MetricsController.h"

namespace Tarvok::Progress {
namespace {
using Nimbra::Statistic::CustomEventParam;
using Nimbra::Statistic::MetricsController;

// Ids 1 to 4 map to places 0 to 3, so NoHit, id 3, is tasks_[2].
size_t TaskIndex(TaskID task) {
    const int id = static_cast<int>(task);
    if (id < 1 || id > DifficultyProgress::kTasks) core::ThrowIndexOutOfRange(static_cast<size_t>(id), 4);
    return static_cast<size_t>(id - 1);
}
} // namespace

DifficultyProgress::DifficultyProgress(JourneyLevelProgress& level, Model::Difficulty difficulty)
    : level_(level)
    , difficulty_(difficulty) {
    // Filled once here and never reset, so the other methods use the entries without a null test.
    for (auto& task : tasks_)
        task = std::make_unique<OwnedValue<bool>>("levelDifficultyTaskComplited", false);
}

bool DifficultyProgress::Task(TaskID task) const { return tasks_[TaskIndex(task)]->Value(); }

Nimbra::Common::IObservableValueProvider<bool>& DifficultyProgress::TasksComplited(TaskID task) const {
    return tasks_[TaskIndex(task)]->Get();
}

int DifficultyProgress::Medals() const {
    int medals = 0;
    for (const auto& task : tasks_)
        medals += task->Value() ? 1 : 0;
    return medals;
}

// Started passes false because it appends the booster parameters itself after the plane ones; with
// true they would be listed twice.
std::vector<CustomEventParam> DifficultyProgress::MissionParams(bool withStart) const {
    const MetricsSharedParamsProvider& provider = level_.Journey().Progress().Stat().ParamsProvider();
    std::vector<CustomEventParam> params = provider.GetCommonEventParams(SharesStaticticParam::Every);
    if (withStart) params.insert(params.end(), _addStartParas.begin(), _addStartParas.end());
    const std::vector<CustomEventParam> mission = provider.GetDefaultMetricaParams(level_, difficulty_);
    params.insert(params.end(), mission.begin(), mission.end());
    return params;
}

void DifficultyProgress::AddEndParams(std::vector<CustomEventParam>& params,
                                      const Battle::Core::LevelProgress* levelProgress) const {
    if (!levelProgress) return;
    const std::vector<CustomEventParam> end =
        level_.Journey().Progress().Stat().ParamsProvider().GetAddWinMetricaParams(level_, difficulty_,
                                                                                   *levelProgress);
    params.insert(params.end(), end.begin(), end.end());
}

void DifficultyProgress::Started() {
    const MetricsSharedParamsProvider& provider = level_.Journey().Progress().Stat().ParamsProvider();
    // Drops the boosters of the previous try, which would otherwise be reported with this one.
    _addStartParas.clear();
    _addStartParas.reserve(10);
    provider.AddBoostersData(_addStartParas);
    // Counted first, so mission start handlers already see this try and the test at the end finds
    // 1 on the very first.
    TrysCount.Set(TrysCount.Value() + 1);
    level_.Journey().MissionStarted(*this);
    std::vector<CustomEventParam> params = MissionParams(false);
    const std::vector<CustomEventParam> plane = provider.GetPlaneMetricaParams();
    params.insert(params.end(), plane.begin(), plane.end());
    params.insert(params.end(), _addStartParas.begin(), _addStartParas.end());
    params.emplace_back("MissionMedals", level_.Medels());
    MetricsController::LogCustomEvent("MissionStart", params);
    // The first try sends both events. The count is saved, so a player loaded with 4 tries goes on
    // to 5 and sends only the plain one.
    if (TrysCount.Value() == 1) MetricsController::LogCustomEvent("MissionStartFT", params);
}

void DifficultyProgress::Win(const Battle::Core::LevelProgress* levelProgress) {
    WinsCount.Set(WinsCount.Value() + 1);
    Journay& journey = level_.Journey();
    journey.MissionEnded(*this, Result::Win);
    // A handler that throws is logged here, so that the metrics, the completed flag and the medal
    // check below still happen.
    try {
        LevelEnded ended(*this, levelProgress, Result::Win);
        journey.Progress().EventBus().RaiseImmediately(ended);
    } catch (const std::exception& failure) {
        core::Log::Error("A level end handler failed: {}", failure.what());
    }
    // Gathered after the handlers have run, so changes they make to the progress can show in the
    // report.
    std::vector<CustomEventParam> params = MissionParams(true);
    AddEndParams(params, levelProgress);
    const std::vector<CustomEventParam> plane =
        journey.Progress().Stat().ParamsProvider().GetPlaneMetricaParams();
    params.insert(params.end(), plane.begin(), plane.end());
    if (levelProgress) {
        params.emplace_back("ContinueUsed", static_cast<int>(levelProgress->SecondChanceChoose));
        params.emplace_back("StarsDoubled", levelProgress->StarsDoubled);
    }
    MetricsController::LogCustomEvent("MissionFinish", params);
    // The extra event goes out with the first win only; Load restores the flag, so a win after a
    // restart does not send it again.
    if (!Complited.Value()) {
        Complited.Set(true);
        MetricsController::LogCustomEvent("MissionFinishFT", params);
    }
    CheckTasks();
}

// Changes no counter of this record, because a loss is derived: 5 tries and 2 wins make a
// LoseCount of 3. Unlike Win, it sends the metrics before the end handlers run.
void DifficultyProgress::Failed(const PlayerDeathData& deathData,
                                const Battle::Core::LevelProgress* levelProgress) {
    core::Log::Message("%% Failed ");
    Journay& journey = level_.Journey();
    const MetricsSharedParamsProvider& provider = journey.Progress().Stat().ParamsProvider();
    std::vector<CustomEventParam> params = MissionParams(true);
    const std::vector<CustomEventParam> death = provider.GetDeathMetricaParams(deathData);
    params.insert(params.end(), death.begin(), death.end());
    AddEndParams(params, levelProgress);
    if (levelProgress) {
        params.emplace_back("ContinueUsed", static_cast<int>(levelProgress->SecondChanceChoose));
        params.emplace_back("KilledByBoss", levelProgress->isKilledByBoss ? 1 : 0);
        params.emplace_back("RewardsGetByAds", levelProgress->RewardsGetByAds ? 1 : 0);
    }
    MetricsController::LogCustomEvent("MIssionFail", params);
    LevelFailed failed(*this);
    // Runs before the journey is told, so these handlers still see the journey's loss total
    // without this battle.
    Nimbra::Events::EvensExtention::Execute(OnFailed, failed);
    journey.MissionEnded(*this, Result::Lose);
    LevelEnded ended(*this, levelProgress, Result::Lose);
    journey.Progress().EventBus().RaiseImmediately(ended);
}

void DifficultyProgress::CompliteTask(TaskID task) {
    OwnedValue<bool>& medal = *tasks_[TaskIndex(task)];
    // A medal already won stops here, so its event is sent once and the save is not marked again.
    if (medal.Value()) return;
    // Tells the observers at once; the one Journay binds adds 1 to its medal total before the
    // parameters below are gathered.
    medal.Set(true);
    const MetricsSharedParamsProvider& provider = level_.Journey().Progress().Stat().ParamsProvider();
    std::vector<CustomEventParam> params = provider.GetCommonEventParams(SharesStaticticParam::Every);
    const std::vector<CustomEventParam> plane = provider.GetPlaneMetricaParams();
    params.insert(params.end(), plane.begin(), plane.end());
    const std::vector<CustomEventParam> medalParams =
        provider.GetMedalMetricaParams(level_.Prefab().LevelID, static_cast<int>(task));
    params.insert(params.end(), medalParams.begin(), medalParams.end());
    MetricsController::LogCustomEvent("MedalReceived", params);
    level_.Journey().MarkAsDirty();
}

// The flag goes up once and is never lowered. A fourth medal won in battle leaves it false until
// the win calls this, and only then does the next difficulty unlock.
void DifficultyProgress::CheckTasks() {
    if (Medals() == kTasks && !EveryTaskComplited.Value()) EveryTaskComplited.Set(true);
}

void DifficultyProgress::SetPrevStage(DifficultyProgress& prev) {
    // Lets go of an earlier link, so chaining again leaves a single observer. The observer holds
    // this, which is why the destructor releases the binding too.
    prevBinding_.Release();
    prev.EveryTaskComplited.Get().BindObserver({this,
                                                [this](Nimbra::Common::ObservableValueChanged<bool>& change) {
                                                    if (change.Value() && !Unlocked.Value()) Unlock();
                                                }},
                                               prevBinding_);
}

void DifficultyProgress::Unlock() { Unlocked.Set(true); }

// Only ever raises the record: a saved 0 does not clear a completed flag or a medal, and the
// counts take the larger of the saved and present value.
void DifficultyProgress::Load(const core::Json& map) {
    namespace Saved = Nimbra::DataProcess::Saved;
    if (Saved::Int(map, JSON_FEILD_COMPLITED, 0, 1) > 0) Complited.Set(true);
    WinsCount.Set(std::max(Saved::Int(map, JSON_FEILD_WINS, 0, Saved::kMaxInt), WinsCount.Value()));
    // Tries are never fewer than wins, which keeps LoseCount from going negative: a saved 3 tries
    // with 5 wins loads as 5 tries and 0 losses. The wins must be set first for this.
    TrysCount.Set(std::max(
        {Saved::Int(map, JSON_FEILD_TRYS, 0, Saved::kMaxInt), TrysCount.Value(), WinsCount.Value()}));
    const core::Json* tasks = map.Find(JSON_FEILD_TASKS);
    if (!tasks || !tasks->IsArray()) throw std::invalid_argument("a difficulty has no task list");
    // A shorter list leaves the remaining medals as they are, and extra entries are ignored.
    for (size_t i = 0; i < tasks_.size() && i < tasks->Size(); ++i)
        if (tasks->At(i).AsInt(0) > 0) tasks_[i]->Set(true);
    // EveryTaskComplited is not saved, so it is worked out again from the medals; without this the
    // next difficulty would stay locked until another win here.
    CheckTasks();
}

void DifficultyProgress::GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteInt(JSON_FEILD_ID, static_cast<int32_t>(difficulty_));
    writer.WriteInt(JSON_FEILD_COMPLITED, Complited.Value() ? 1 : 0);
    writer.WriteInt(JSON_FEILD_WINS, WinsCount.Value());
    writer.WriteInt(JSON_FEILD_TRYS, TrysCount.Value());
    writer.BeginArray(JSON_FEILD_TASKS);
    // Written by place, Kill70 first, and Load reads them the same way, so reordering the task ids
    // would hand saved medals to other tasks.
    for (const auto& task : tasks_)
        writer.WriteInt(task->Value() ? 1 : 0);
    writer.EndArray();
    writer.EndMap();
}

} // namespace Tarvok::Progress
