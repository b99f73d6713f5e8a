/*
 * Builds a journey level with its four difficulties, decides when it opens, and reads and writes
 * its saved state. Completion of the first difficulty completes the level, which in turn wakes the
 * next level through the binding made in SetPrevLevel. Changes of the previous level or of the
 * medals pass through DependencyChanged, which does nothing until _dataBinded is raised. Opening
 * the level drops those two bindings.
 */
#include "domain/progress/journey/JourneyLevelProgress.h"

#include "core/Errors.h"
#include "core/json/Json.h"
#include "domain/progress/journey/Journay.h"
#include "framework/json/JSON_Writer.h"
#include "framework/save/SavedFields.h"

namespace Tarvok::Progress {

LevelEnded::LevelEnded(DifficultyProgress& difficulty, const Battle::Core::LevelProgress* levelProgress,
                       Tarvok::Progress::Result result)
    : ProgressEvent("levelEnded")
    , Level(difficulty.Level())
    , Difficulty(difficulty)
    , LevelProgress(levelProgress)
    , Result(result) {}

LevelFailed::LevelFailed(DifficultyProgress& difficulty)
    : FEvent("levelFailed")
    , Level(difficulty.Level())
    , Difficulty(difficulty) {}

JourneyLevelProgress::JourneyLevelProgress(Journay& journey, JourneyLevelPrefab prefab)
    : journey_(journey)
    , prefab_(std::move(prefab)) {
    for (int i = 0; i < 4; ++i) {
        // Slot i holds difficulty i + 1, so slot 3 holds difficulty 4. Going upwards matters: each
        // difficulty is linked to the one below it, which must already exist.
        auto difficulty = core::Make<DifficultyProgress>(*this, static_cast<Model::Difficulty>(i + 1));
        if (i > 0) difficulty->SetPrevStage(*_difficultyProgress[static_cast<size_t>(i - 1)]);
        _difficultyProgress[static_cast<size_t>(i)] = difficulty;
    }
    // Has to match the initial SelectedDifficulty; Select moves the two together from here on.
    CurrentDifficulty.Set(_difficultyProgress[0]);
    _difficultyProgress[0]->Complited.Get().BindObserver(
        {this,
         [this](Nimbra::Common::ObservableValueChanged<bool>& change) { Complited.Set(change.Value()); }},
        complitedBinding_);
    // A level that needs no medals waits for its predecessor alone, so it does not watch the
    // count.
    if (prefab_.RequiredMedals != 0)
        journey_.MedalsCount().BindObserver(
            {this, [this](Nimbra::Common::ObservableValueChanged<int>&) { DependencyChanged(); }},
            _madalsBinding);
}

JourneyLevelProgress::~JourneyLevelProgress() {
    ReleaseBindings();
    complitedBinding_.Release();
}

// The previous level is held by a plain pointer and must outlive its use here. Null leaves the
// level with no predecessor, which CheckStartState lets open at once.
void JourneyLevelProgress::SetPrevLevel(JourneyLevelProgress* prev) {
    _prevBinding.Release();
    _prevBinding = {};
    _prevLevel = prev;
    if (!prev) return;
    prev->Complited.Get().BindObserver(
        {this, [this](Nimbra::Common::ObservableValueChanged<bool>&) { DependencyChanged(); }}, _prevBinding);
}

void JourneyLevelProgress::SetDifficulty(int difficulty) {
    if (difficulty < 1 || difficulty > 4) return;
    Select(static_cast<Model::Difficulty>(difficulty));
    journey_.MarkAsDirty();
}

// Does no range check, since both callers have made one: a difficulty of 0 would index before the
// first slot. Marking dirty is left to SetDifficulty, so that Load can select without it.
void JourneyLevelProgress::Select(Model::Difficulty difficulty) {
    SelectedDifficulty.Set(difficulty);
    CurrentDifficulty.Set(_difficultyProgress[static_cast<size_t>(difficulty) - 1]);
}

DifficultyProgress& JourneyLevelProgress::GetDifficultyProgress(Model::Difficulty difficulty) const {
    const int index = static_cast<int>(difficulty) - 1;
    if (index < 0 || index >= 4) core::ThrowIndexOutOfRange(static_cast<size_t>(index), 4);
    return *_difficultyProgress[static_cast<size_t>(index)];
}

int JourneyLevelProgress::Medels() const {
    int medals = 0;
    for (const core::Ref<DifficultyProgress>& difficulty : _difficultyProgress)
        medals += difficulty->Medals();
    return medals;
}

// The first judgement ignores _dataBinded; raising the flag afterwards lets later changes trigger
// another.
void JourneyLevelProgress::PrepireToStart() {
    CheckStartState();
    _dataBinded = true;
}

void JourneyLevelProgress::DependencyChanged() {
    if (_dataBinded) CheckStartState();
}

// Runs when the level opens and again in the destructor. complitedBinding_ is left out because an
// open level must still follow its first difficulty.
void JourneyLevelProgress::ReleaseBindings() {
    _madalsBinding.Release();
    _madalsBinding = {};
    _prevBinding.Release();
    _prevBinding = {};
}

void JourneyLevelProgress::CheckStartState() {
    if (Opened.Value()) return;
    // With RequiredMedals at 10 and the previous level completed, 9 medals keep the level shut and
    // the tenth opens it. Without a previous level the medals are not looked at.
    if (_prevLevel &&
        !(_prevLevel->Complited.Value() && journey_.MedalsCount().Value() >= prefab_.RequiredMedals))
        return;
    // Open for good: nothing needs watching any more.
    ReleaseBindings();
    Opened.Set(true);
}

void JourneyLevelProgress::Load(const core::Json& map) {
    // Holds back DependencyChanged while the level is only half read.
    _dataBinded = false;
    namespace Saved = Nimbra::DataProcess::Saved;
    MaxScores.Set(Saved::Int(map, "maxScores", 0, Saved::kMaxInt));
    // A selection the game cannot make reads as Normal.
    const int selected = map.Get("selectedDiff").AsInt(1);
    Select(selected >= 1 && selected <= 4 ? static_cast<Model::Difficulty>(selected)
                                          : Model::Difficulty::Normal);
    const core::Json* saved = map.Find("dif");
    if (!saved || !saved->IsArray())
        throw std::invalid_argument("level " + prefab_.LevelID + " has no difficulties");
    // Entries are matched by id, not position: an absent difficulty keeps its present state, and
    // an id outside 1 to 4 is skipped.
    for (const core::Json& entry : saved->Items()) {
        const int id = entry.Get(DifficultyProgress::JSON_FEILD_ID).AsInt(0);
        if (id >= 1 && id <= 4) _difficultyProgress[static_cast<size_t>(id - 1)]->Load(entry);
    }
    _dataBinded = true;
}

// Opened and Complited are not written. The first is judged again by CheckStartState, the second
// follows from the first difficulty.
void JourneyLevelProgress::GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteString("id", prefab_.LevelID);
    writer.WriteInt("maxScores", MaxScores.Value());
    writer.WriteInt("selectedDiff", static_cast<int32_t>(SelectedDifficulty.Value()));
    writer.BeginArray("dif");
    for (const core::Ref<DifficultyProgress>& difficulty : _difficultyProgress)
        difficulty->GetJSON(writer);
    writer.EndArray();
    writer.EndMap();
}

} // namespace Tarvok::Progress
