/*
 * Keeps one journey level's state and derives its progress from its four difficulties. The level's
 * map in the save holds neither Complited nor Opened: after a Load, Refresh works both out again
 * from the difficulties, the previous level and the journey's medals. Because a level looks at its
 * predecessor's Complited flag, the previous level has to be refreshed first for a new completion
 * to count in the same pass.
 */
#include "progress/journey/JourneyLevelProgress.h"

#include "core/Errors.h"
#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"
#include "progress/journey/Journay.h"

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

JourneyLevelProgress::JourneyLevelProgress(Journay& journey, JourneyLevelPrefab prefab,
                                           JourneyLevelProgress* previous)
    : journey_(journey)
    , prefab_(std::move(prefab))
    , _prevLevel(previous) {
    // Slot i holds difficulty i + 1, an offset that GetDifficultyProgress and Load both rely on.
    for (int i = 0; i < 4; ++i)
        _difficultyProgress[static_cast<size_t>(i)] =
            core::Make<DifficultyProgress>(*this, static_cast<Model::Difficulty>(i + 1));
}

void JourneyLevelProgress::SetDifficulty(int difficulty) {
    // A number outside 1 to 4 keeps the current choice and does not mark the journey dirty, so a
    // saved 7 is ignored.
    if (difficulty < 1 || difficulty > 4) return;
    SelectedDifficulty.Set(static_cast<Model::Difficulty>(difficulty));
    journey_.MarkAsDirty();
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

void JourneyLevelProgress::Refresh(int journeyMedals) {
    if (_difficultyProgress[0]->Complited.Value() && !Complited.Value()) Complited.Set(true);
    // Medals open the next difficulty, not a win: with every task of slot 0 done slot 1 unlocks,
    // while slot 2 still waits for slot 1's tasks.
    for (size_t i = 1; i < _difficultyProgress.size(); ++i)
        if (_difficultyProgress[i - 1]->EveryTaskComplited.Value() &&
            !_difficultyProgress[i]->Unlocked.Value())
            _difficultyProgress[i]->Unlocked.Set(true);
    CheckStartState(journeyMedals);
}

// Never closes a level again. Without a previous level it opens whatever the medals; otherwise,
// with RequiredMedals at 10, the previous level must be completed and 9 medals are still too few.
void JourneyLevelProgress::CheckStartState(int journeyMedals) {
    if (Opened.Value()) return;
    if (!_prevLevel || (_prevLevel->Complited.Value() && journeyMedals >= prefab_.RequiredMedals))
        Opened.Set(true);
}

void JourneyLevelProgress::Load(const core::Json& map) {
    MaxScores.Set(map.Get("maxScores").AsInt(0));
    SetDifficulty(map.Get("selectedDiff").AsInt(1));
    const core::Json* saved = map.Find("dif");
    if (!saved || !saved->IsArray())
        throw std::invalid_argument("level " + prefab_.LevelID + " has no difficulties");
    for (const core::Json& entry : saved->Items()) {
        // Matched by id, not by position: ids 0 and 5 are skipped, and a difficulty without an
        // entry is left as it was.
        const int id = entry.Get(DifficultyProgress::JSON_FEILD_ID).AsInt(0);
        if (id >= 1 && id <= 4) _difficultyProgress[static_cast<size_t>(id - 1)]->Load(entry);
    }
}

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
