#pragma once
// One journey level: its definition, the difficulty the player picked, whether it is
// open and completed, and its four difficulties. A level opens when the one before
// it in its chapter is completed and the journey holds enough medals; the first
// level of a chapter is always open. Once open, it stays open.
#include "domain/progress/journey/DifficultyProgress.h"

#include <string>

namespace Tarvok::Progress {

class Journay;

struct JourneyLevelPrefab {
    std::string LevelID;
    std::string Music;
    int RequiredMedals = 0;
};

class JourneyLevelProgress : public core::Object {
public:
    JourneyLevelProgress(Journay& journey, JourneyLevelPrefab prefab);
    ~JourneyLevelProgress() override;

    const JourneyLevelPrefab& Prefab() const { return prefab_; }
    Journay& Journey() const { return journey_; }
    JourneyLevelProgress* Previous() const { return _prevLevel; }
    // Links the level to the one before it in its chapter, whose completion it then waits for.
    void SetPrevLevel(JourneyLevelProgress* prev);
    OwnedValue<int> MaxScores{"levelDifficultyMaxScores", 0};
    // Follows the completion of Normal.
    OwnedValue<bool> Complited{"levelDifficultyComplited", false};
    OwnedValue<bool> Opened{"levelOpened", false};
    OwnedValue<Model::Difficulty> SelectedDifficulty{"dif", Model::Difficulty::Normal};
    // The record of the selected difficulty; the journey map shows its icon.
    OwnedValue<core::Ref<DifficultyProgress>> CurrentDifficulty{"levelCurrentDifficulty"};
    // The mission selector picks 1 to 4; anything else is ignored.
    void SetDifficulty(int difficulty);

    // Difficulties 1 to 4; anything else throws core::IndexOutOfRange.
    DifficultyProgress& GetDifficultyProgress(Model::Difficulty difficulty) const;
    const std::array<core::Ref<DifficultyProgress>, 4>& Difficuties() const { return _difficultyProgress; }
    int Medels() const;

    // Judges the opening now and from then on whenever the previous level or the
    // journey's medals change.
    void PrepireToStart();
    // Opens the level when it has no previous level, or when the previous one is
    // completed and the journey holds the medals it needs. It never closes.
    void CheckStartState();
    // Reads the saved level; the opening waits for PrepireToStart.
    void Load(const core::Json& map);
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const;

private:
    void Select(Model::Difficulty difficulty);
    void DependencyChanged();
    void ReleaseBindings();

    Journay& journey_;
    JourneyLevelPrefab prefab_;
    JourneyLevelProgress* _prevLevel = nullptr;
    std::array<core::Ref<DifficultyProgress>, 4> _difficultyProgress;
    bool _dataBinded = false;
    Nimbra::Common::ObservableBinding<bool> complitedBinding_;
    Nimbra::Common::ObservableBinding<int> _madalsBinding;
    Nimbra::Common::ObservableBinding<bool> _prevBinding;
};

} // namespace Tarvok::Progress
