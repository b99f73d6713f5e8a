/*
 * Builds the chapters and levels from the journey structure and keeps the running totals of
 * medals, starts, wins and losses. The constructor makes every level, and then either InitNew or
 * Parse readies them, the latter after laying the saved records over them. Both end in
 * BindMedalsData, which sums the totals from the difficulties and watches the medals not yet won.
 * From then on DifficultyProgress reports each mission through MissionStarted and MissionEnded.
 */
#include "domain/progress/journey/Journay.h"

#include "core/Log.h"
#include "core/json/Json.h"
#include "core/math/Random.h"
#include "domain/progress/journey/MedalNotifications.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/json/JSON_Writer.h"
#include "framework/save/SavedFields.h"

namespace Tarvok::Progress {

core::Ref<JourneyStructure> JourneyStructure::Load(const ConfigSource& source) {
    return FromJson(LoadConfig(source, kPath), kPath);
}

core::Ref<JourneyStructure> JourneyStructure::FromJson(const core::Json& root, std::string_view file) {
    auto structure = core::Make<JourneyStructure>();
    const ConfigNode node(std::string(file), "", root);
    for (const ConfigNode& chapter : node.Array("chapters")) {
        std::vector<JourneyLevelPrefab> levels;
        for (const ConfigNode& level : chapter.Array("levels")) {
            JourneyLevelPrefab prefab{level.String("id"), level.String("music"), level.Int("medals", 0)};
            // Saved levels are matched by id within their chapter, so a repeated id would leave
            // the second level out of reach. The same id may appear in another chapter.
            for (const JourneyLevelPrefab& other : levels)
                if (other.LevelID == prefab.LevelID) level.Fail("id", "is used twice in the chapter");
            levels.push_back(std::move(prefab));
        }
        structure->chapters.push_back(std::move(levels));
    }
    // The empty test comes first, so chapters[0] exists when its size is read. Later chapters may
    // have any number of levels.
    if (structure->chapters.empty() || structure->chapters[0].size() < 2)
        node.Fail("chapters", "the first chapter needs at least two levels");
    return structure;
}

JourneyLevelProgress* Chapter::GetLevelByID(std::string_view id) const {
    for (const core::Ref<JourneyLevelProgress>& level : levels_)
        if (level->Prefab().LevelID == id) return level.Get();
    return nullptr;
}

Journay::Journay(GameProgress& progress)
    : ProgressComponent(progress, "journay") {
    for (const std::vector<JourneyLevelPrefab>& prefabs : progress.JourneyData().chapters) {
        Chapter chapter;
        JourneyLevelProgress* previous = nullptr;
        for (const JourneyLevelPrefab& prefab : prefabs) {
            chapter.levels_.push_back(core::Make<JourneyLevelProgress>(*this, prefab));
            // The chain starts again in every chapter.
            chapter.levels_.back()->SetPrevLevel(previous);
            // The plain pointer stays good while levels_ grows and the chapter is moved, because
            // the vector holds references and the level itself stays where it is.
            previous = chapter.levels_.back().Get();
        }
        chapters_.push_back(std::move(chapter));
    }
}

void Journay::PrepireLevels() {
    // Walks a copy of each list, so the loop holds even if the chapter's own list changes while a
    // level is made ready.
    for (const Chapter& chapter : chapters_)
        for (const core::Ref<JourneyLevelProgress>& level : std::vector(chapter.Levels()))
            level->PrepireToStart();
}

void Journay::InitNew() {
    PrepireLevels();
    BindMedalsData();
}

void Journay::Parse(const core::Json& map) {
    const core::Json* saved = map.Find(CHAPTERS_KEY);
    if (!saved || !saved->IsArray()) throw std::invalid_argument("the journey has no chapter list");
    // A chapter the save lacks, or one without levels, reads as empty.
    namespace Saved = Nimbra::DataProcess::Saved;
    // Chapters are matched by place but levels by id, so levels may be reordered within a chapter
    // while chapters may not. Saved chapters beyond the known ones are ignored.
    for (size_t i = 0; i < chapters_.size() && i < saved->Size(); ++i) {
        if (!saved->At(i).IsObject()) Saved::Fail("chapters", saved->At(i), "a list of objects");
        const core::Json levels = Saved::Array(saved->At(i), "levels");
        for (const core::Json& entry : levels.Items()) {
            if (!entry.IsObject()) Saved::Fail("levels", entry, "a list of objects");
            // A level the journey no longer has is left; an id that is no text is damage.
            if (JourneyLevelProgress* level =
                    chapters_[i].GetLevelByID(Saved::Text(entry, "id").value_or("")))
                level->Load(entry);
        }
    }
    // The medal count is still 0 here: levels that need medals open in BindMedalsData.
    PrepireLevels();
    BindMedalsData();
}

// Sums everything afresh, so it can run again. With 5 medals won the total starts at 5, and the
// observer on an unwon one raises it to 6 when it is won.
void Journay::BindMedalsData() {
    int medals = 0;
    int starts = 0;
    int wins = 0;
    for (const Chapter& chapter : chapters_)
        for (const core::Ref<JourneyLevelProgress>& level : chapter.Levels())
            for (const core::Ref<DifficultyProgress>& difficulty : level->Difficuties()) {
                for (int task = 1; task <= DifficultyProgress::kTasks; ++task) {
                    Nimbra::Common::IObservableValueProvider<bool>& medal =
                        difficulty->TasksComplited(static_cast<TaskID>(task));
                    if (medal.Value()) {
                        // On a second run the unwon medals already have their observer; another
                        // would count each of them twice.
                        ++medals;
                    } else if (!medalsBound_) {
                        // Each medal is won once, so each counts once when it is.
                        medal.BindObserver(
                            {this, [this](Nimbra::Common::ObservableValueChanged<bool>& change) {
                                 if (change.Value()) medals_.Set(medals_.Value() + 1);
                             }});
                    }
                }
                starts += difficulty->TrysCount.Value();
                wins += difficulty->WinsCount.Value();
            }
    medalsBound_ = true;
    // Set, not added, so this replaces whatever the observers counted while a save was loading.
    medals_.Set(medals);
    starts_.Set(starts);
    wins_.Set(wins);
    // With 12 starts and 7 wins this gives 5. A mission that was started but never ended counts as
    // lost from here on, though it was not while the game ran.
    loses_.Set(starts - wins);
}

void Journay::MissionStarted(DifficultyProgress& difficulty) {
    // Raised before the handlers are called, so they see the new total.
    starts_.Set(starts_.Value() + 1);
    OnAnyMissionStarted.Invoke(difficulty);
    MarkAsDirty();
}

void Journay::MissionEnded(DifficultyProgress& difficulty, Result result) {
    if (result == Result::Win) {
        wins_.Set(wins_.Value() + 1);
    } else {
        // Every result other than a win counts as a loss.
        loses_.Set(loses_.Value() + 1);
    }
    // A failing handler is only logged, so the journey is still marked for saving and the
    // difficulty can finish its own end steps.
    try {
        OnAnyMissionEnded.Invoke(difficulty, result);
    } catch (const std::exception& failure) {
        core::Log::Error("A mission end handler failed: {}", failure.what());
    }
    MarkAsDirty();
}

void Journay::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.BeginArray(CHAPTERS_KEY);
    for (const Chapter& chapter : chapters_) {
        // A chapter without levels still gets its map, since Parse finds chapters by place and a
        // gap would shift the later ones.
        writer.BeginMap();
        writer.BeginArray("levels");
        for (const core::Ref<JourneyLevelProgress>& level : chapter.Levels())
            level->GetJSON(writer);
        writer.EndArray();
        writer.EndMap();
    }
    writer.EndArray();
}

// Adds at most one notification, for the first level in journey order that is 1 to 3 medals away.
void Journay::PushRequest(NotificationRequest& request) {
    for (const Chapter& chapter : chapters_) {
        for (const core::Ref<JourneyLevelProgress>& level : chapter.Levels()) {
            const int missing = level->Prefab().RequiredMedals - medals_.Value();
            // With 10 medals, a level that needs 12 is 2 short and is taken. One that needs 10 or
            // fewer is already reached, and one that needs 14 is too far off.
            if (missing < 1 || missing > 3) continue;
            // A single draw chooses between the two delays, each about as likely as the other.
            const int delay = core::SharedRandom().Range(0.0f, 1.0f) < 0.5f ? 23040 : 34560;
            request.Add(GetMedalsForLevel(delay, missing));
            return;
        }
    }
}

} // namespace Tarvok::Progress
