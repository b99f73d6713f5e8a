/*
 * Records a player's tries, wins and medals for one difficulty of a level and reports them to the
 * metrics. Started counts a try; Win or Failed then closes the mission with the journey, raises
 * LevelEnded for its handlers and refreshes the journey. Medals come through CompliteTask, and
 * CheckTasks notes when all are held. Load and GetJSON share the keys of the saved state.
 */
#include "progress/journey/DifficultyProgress.h"

#include "core/Errors.h"
#include "core/Log.h"
#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"
#include "framework/statistic/MetricsController.h"
#include "progress/journey/Journay.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {
namespace {
using Nimbra::Statistic::CustomEventParam;

std::vector<CustomEventParam> MissionParams(const DifficultyProgress& difficulty) {
    return {CustomEventParam("LevelID", difficulty.Level().Prefab().LevelID),
            CustomEventParam("Difficulty", static_cast<int>(difficulty.Difficulty())),
            CustomEventParam("MissionMedals", difficulty.Level().Medels())};
}

// Task ids start at 1 and the array at 0, so id 1 gives index 0; id 0 or one above kTasks is
// refused.
size_t TaskIndex(TaskID task) {
    const int id = static_cast<int>(task);
    if (id < 1 || id > DifficultyProgress::kTasks) core::ThrowIndexOutOfRange(static_cast<size_t>(id), 4);
    return static_cast<size_t>(id - 1);
}
} // namespace

DifficultyProgress::DifficultyProgress(JourneyLevelProgress& level, Model::Difficulty difficulty)
    : level_(level)
    , difficulty_(difficulty) {
    for (auto& task : tasks_)
        task = std::make_unique<OwnedValue<bool>>("levelDifficultyTaskComplited", false);
}

bool DifficultyProgress::Task(TaskID task) const { return tasks_[TaskIndex(task)]->Value(); }

Nimbra::Common::IObservableValueProvider<bool>& DifficultyProgress::TaskData(TaskID task) const {
    return tasks_[TaskIndex(task)]->Get();
}

int DifficultyProgress::Medals() const {
    int medals = 0;
    for (const auto& task : tasks_)
        medals += task->Value() ? 1 : 0;
    return medals;
}

void DifficultyProgress::Started() {
    TrysCount.Set(TrysCount.Value() + 1);
    level_.Journey().MissionStarted(*this);
    const std::vector<CustomEventParam> params = MissionParams(*this);
    Nimbra::Statistic::MetricsController::LogCustomEvent("MissionStart", params);
    // The count was raised above, so 1 means this is the first try.
    if (TrysCount.Value() == 1)
        Nimbra::Statistic::MetricsController::LogCustomEvent("MissionStartFT", params);
}

void DifficultyProgress::Win(const Battle::Core::LevelProgress* levelProgress) {
    WinsCount.Set(WinsCount.Value() + 1);
    Journay& journey = level_.Journey();
    journey.MissionEnded(*this, Result::Win);
    // A std::exception from a handler is logged here, so the win's metrics, completion flag and
    // medal check still happen.
    try {
        LevelEnded ended(*this, levelProgress, Result::Win);
        journey.Progress().EventBus().RaiseImmediately(ended);
    } catch (const std::exception& failure) {
        core::Log::Error("A level end handler failed: {}", failure.what());
    }
    // The parameters are built after the handlers, so the medal count is read as they left it.
    const std::vector<CustomEventParam> params = MissionParams(*this);
    Nimbra::Statistic::MetricsController::LogCustomEvent("MissionFinish", params);
    // Complited is set after the event, so on a first win the handlers above still saw false.
    if (!Complited.Value()) {
        Complited.Set(true);
        Nimbra::Statistic::MetricsController::LogCustomEvent("MissionFinishFT", params);
    }
    // CompliteTask does not set EveryTaskComplited itself, so medals given by the handlers are
    // summed up here.
    CheckTasks();
    journey.Refresh();
}

void DifficultyProgress::Failed(const Battle::Core::LevelProgress* levelProgress) {
    Nimbra::Statistic::MetricsController::LogCustomEvent("MIssionFail", MissionParams(*this));
    Journay& journey = level_.Journey();
    journey.MissionEnded(*this, Result::Lose);
    LevelEnded ended(*this, levelProgress, Result::Lose);
    journey.Progress().EventBus().RaiseImmediately(ended);
    journey.Refresh();
}

void DifficultyProgress::CompliteTask(TaskID task) {
    OwnedValue<bool>& medal = *tasks_[TaskIndex(task)];
    // A medal already held ends the call, so its event isn't logged twice and the journey isn't
    // marked dirty again.
    if (medal.Value()) return;
    medal.Set(true);
    Nimbra::Statistic::MetricsController::LogCustomEvent(
        "MedalReceived", {CustomEventParam("LevelID", level_.Prefab().LevelID),
                          CustomEventParam("Medal", static_cast<int>(task))});
    level_.Journey().Refresh();
    level_.Journey().MarkAsDirty();
}

void DifficultyProgress::CheckTasks() {
    if (Medals() == kTasks && !EveryTaskComplited.Value()) EveryTaskComplited.Set(true);
}

// Loading merges into the present state and never lowers it. Tries are also kept at or above wins:
// 5 saved wins and 3 saved tries give 5 tries on a fresh object.
void DifficultyProgress::Load(const core::Json& map) {
    if (map.Get("complited").AsInt(0) > 0) Complited.Set(true);
    WinsCount.Set(std::max(map.Get("wins").AsInt(0), WinsCount.Value()));
    TrysCount.Set(std::max({map.Get("trys").AsInt(0), TrysCount.Value(), WinsCount.Value()}));
    const core::Json* tasks = map.Find("tasks");
    if (!tasks || !tasks->IsArray()) throw std::invalid_argument("a difficulty has no task list");
    // The shorter length rules: extra saved entries are ignored, and medals without an entry stay
    // as they are.
    for (size_t i = 0; i < tasks_.size() && i < tasks->Size(); ++i)
        if (tasks->At(i).AsInt(0) > 0) tasks_[i]->Set(true);
    CheckTasks();
}

// EveryTaskComplited isn't written, because Load works it out again from the tasks.
void DifficultyProgress::GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteInt("id", static_cast<int32_t>(difficulty_));
    writer.WriteInt("complited", Complited.Value() ? 1 : 0);
    writer.WriteInt("wins", WinsCount.Value());
    writer.WriteInt("trys", TrysCount.Value());
    writer.BeginArray("tasks");
    for (const auto& task : tasks_)
        writer.WriteInt(task->Value() ? 1 : 0);
    writer.EndArray();
    writer.EndMap();
}

} // namespace Tarvok::Progress
