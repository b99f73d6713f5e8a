#pragma once
// The player's record of one difficulty of a journey level: unlocked, completed,
// tries, wins and the four task medals. This is where a battle is counted: Started
// when it begins, Win or Failed when it ends, CompliteTask for each medal met.
#include "core/Object.h"
#include "core/json/Json.h"
#include "domain/model/Difficulty.h"
#include "domain/progress/journey/PlayerDeathData.h"
#include "domain/progress/root/OwnedValue.h"
#include "framework/events/FEvent.h"
#include "framework/statistic/CustomEventParam.h"

#include <array>
#include <memory>

namespace Nimbra::DataProcess {
class JSON_Writer;
}
namespace Tarvok::Battle::Core {
class LevelProgress;
}

namespace Tarvok::Progress {

class JourneyLevelProgress;
class LevelFailed;
using Model::Difficulty;

enum class TaskID { Kill70 = 1, Kill100 = 2, NoHit = 3, AllResque = 4 };

class DifficultyProgress : public core::Object {
public:
    static constexpr int kTasks = 4;
    static constexpr const char* JSON_FEILD_ID = "id";
    static constexpr const char* JSON_FEILD_COMPLITED = "complited";
    static constexpr const char* JSON_FEILD_WINS = "wins";
    static constexpr const char* JSON_FEILD_TRYS = "trys";
    static constexpr const char* JSON_FEILD_TASKS = "tasks";

    DifficultyProgress(JourneyLevelProgress& level, Model::Difficulty difficulty);
    ~DifficultyProgress() override { prevBinding_.Release(); }

    Model::Difficulty Difficulty() const { return difficulty_; }
    JourneyLevelProgress& Level() const { return level_; }
    OwnedValue<bool> Unlocked{"levelDifficultyUnlocked", false};
    OwnedValue<bool> Complited{"levelDifficultyComplited", false};
    OwnedValue<int> WinsCount{"levelDifficultyWinsCount", 0};
    OwnedValue<int> TrysCount{"levelDifficultyTrysCount", 0};
    OwnedValue<bool> EveryTaskComplited{"levelDifficultyEveryTaskComplited", false};
    bool Task(TaskID task) const;
    // The task medals, Kill70 first.
    Nimbra::Common::IObservableValueProvider<bool>& TasksComplited(TaskID task) const;
    int Medals() const;
    int LoseCount() const { return TrysCount.Value() - WinsCount.Value(); }

    // The battle result may be missing for a battle the game did not track.
    void Started();
    void Win(const Battle::Core::LevelProgress* levelProgress);
    void Failed(const PlayerDeathData& deathData, const Battle::Core::LevelProgress* levelProgress);
    // Raised by Failed of this difficulty, guarded.
    Nimbra::Events::FEventHandler<LevelFailed> OnFailed;
    // Ids 1 to 4; a medal already won counts once. The next difficulty unlocks when the
    // medals are judged together, at the next win or load, not here.
    void CompliteTask(TaskID task);
    void CheckTasks();
    // Chains the difficulty to the one before it: it unlocks once that one has every medal.
    void SetPrevStage(DifficultyProgress& prev);
    void Unlock();

    void Load(const core::Json& map);
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const;

private:
    std::vector<Nimbra::Statistic::CustomEventParam> MissionParams(bool withStart) const;
    void AddEndParams(std::vector<Nimbra::Statistic::CustomEventParam>& params,
                      const Battle::Core::LevelProgress* levelProgress) const;

    JourneyLevelProgress& level_;
    // The boosters the battle started with; its end reports them again.
    std::vector<Nimbra::Statistic::CustomEventParam> _addStartParas;
    Model::Difficulty difficulty_;
    std::array<std::unique_ptr<OwnedValue<bool>>, kTasks> tasks_;
    Nimbra::Common::ObservableBinding<bool> prevBinding_;
};

} // namespace Tarvok::Progress
