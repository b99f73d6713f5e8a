#pragma once
// The player's record of one difficulty of a journey level: unlocked, completed,
// tries, wins and the four task medals. This is where a battle is counted: Started
// when it begins, Win or Failed when it ends, CompliteTask for each medal met.
#include "core/Object.h"
#include "core/json/Json.h"
#include "model/Difficulty.h"
#include "progress/root/OwnedValue.h"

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
using Model::Difficulty;

enum class TaskID { Kill70 = 1, Kill100 = 2, NoHit = 3, AllResque = 4 };

class DifficultyProgress : public core::Object {
public:
    static constexpr int kTasks = 4;

    DifficultyProgress(JourneyLevelProgress& level, Model::Difficulty difficulty);

    Model::Difficulty Difficulty() const { return difficulty_; }
    JourneyLevelProgress& Level() const { return level_; }
    OwnedValue<bool> Unlocked{"levelDifficultyUnlocked", false};
    OwnedValue<bool> Complited{"levelDifficultyComplited", false};
    OwnedValue<int> WinsCount{"levelDifficultyWinsCount", 0};
    OwnedValue<int> TrysCount{"levelDifficultyTrysCount", 0};
    OwnedValue<bool> EveryTaskComplited{"levelDifficultyEveryTaskComplited", false};
    bool Task(TaskID task) const;
    Nimbra::Common::IObservableValueProvider<bool>& TaskData(TaskID task) const;
    int Medals() const;
    int LoseCount() const { return TrysCount.Value() - WinsCount.Value(); }

    void Started();
    void Win(const Battle::Core::LevelProgress* levelProgress);
    void Failed(const Battle::Core::LevelProgress* levelProgress);
    // Ids 1 to 4; a medal already won counts once. The next difficulty unlocks at the
    // next win or load, not here.
    void CompliteTask(TaskID task);
    void CheckTasks();

    void Load(const core::Json& map);
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const;

private:
    JourneyLevelProgress& level_;
    Model::Difficulty difficulty_;
    std::array<std::unique_ptr<OwnedValue<bool>>, kTasks> tasks_;
};

} // namespace Tarvok::Progress
