/*
 * Builds the pilot's achievements, restores and saves their active stages, and condenses their
 * states into one observable flag. Every achievement reports state changes to UpdateAnyComplited,
 * which ignores them until PlayerReady has run. Loading comes before that: Parse picks each active
 * stage and then has the rank sum the stage indices again. PlayerReady sets the same stages once
 * more when the rest of the player exists, and computes the flag for the first time.
 */
#include "domain/progress/career/AchivementsCollection.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/career/AchivementBilder.h"
#include "domain/progress/root/GameProgress.h"

namespace Tarvok::Progress {

AchivementsCollection::AchivementsCollection(GameProgress& progress,
                                             const AchievementCollectionConfig& configuration) {
    // The rank walks the achievement list as soon as it recalculates, so the list has to be filled
    // first.
    Build(progress, configuration);
    _rank = std::make_unique<PlayerRank>(*this, configuration, progress.EventBus());
    _rank->Recalculate();
}

// The achievements are reference counted and can be held elsewhere, so their callbacks into this
// object are dropped here.
AchivementsCollection::~AchivementsCollection() {
    for (const core::Ref<AchivementData>& achievement : _achivements)
        achievement->OnStateChanged = nullptr;
}

void AchivementsCollection::Build(GameProgress& progress, const AchievementCollectionConfig& configuration) {
    const AchivementBilder bilder(progress);
    _achivements = {bilder.CreateClearSky(configuration.ClearSky()),
                    bilder.CreateSaveAgents(configuration.SaveAgents()),
                    bilder.CreateScurchedEarth(configuration.ScorchedEarth()),
                    bilder.CreateWarrior(configuration.Warrior()),
                    bilder.CreateLevelsAchivement(configuration.NewLands()),
                    bilder.CreateInnovations(configuration.Innovations()),
                    bilder.CreateTargetsAchivement(configuration.MissionCompleted())};
    for (const core::Ref<AchivementData>& achievement : _achivements)
        achievement->OnStateChanged = core::Weakly(anchor_, [this] { UpdateAnyComplited(); });
}

AchivementData* AchivementsCollection::Find(std::string_view id) const {
    for (const core::Ref<AchivementData>& achievement : _achivements)
        if (achievement->ID() == id) return achievement.Get();
    return nullptr;
}

void AchivementsCollection::UpdateAnyComplited() {
    // While stages are still being loaded or started, their changes leave the flag alone.
    if (!ready_) return;
    bool any = false;
    for (const core::Ref<AchivementData>& achievement : _achivements) {
        const AchivementStage* active = achievement->ActiveStageData();
        // An achievement without an active stage counts as having nothing to take.
        any = any || (active && active->CurrentState().Value() == StageState::Complited);
    }
    if (anyComplited_.Value() != any) anyComplited_.Set(any);
}

void AchivementsCollection::InitNew() {
    // A new player's stages start counting once the player is ready.
}

void AchivementsCollection::PlayerReady() {
    // The loop runs over a copy, which keeps every achievement referenced and the iteration valid
    // whatever a starting stage sets off.
    for (const core::Ref<AchivementData>& achievement : std::vector(_achivements)) {
        try {
            achievement->SetActiveStage(achievement->ActiveStageIndex());
        } catch (const std::exception& failure) {
            // A stage that names what the journey lacks costs only its achievement.
            core::Log::Error("Achievement '{}' cannot start: {}", achievement->ID(), failure.what());
        }
    }
    // Set after the loop, so the flag is worked out once from the final states and not for each
    // stage that starts.
    ready_ = true;
    UpdateAnyComplited();
}

void AchivementsCollection::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.BeginArray("achievements");
    for (const core::Ref<AchivementData>& achievement : _achivements) {
        writer.BeginMap();
        writer.WriteString("id", achievement->ID());
        if (const AchivementStage* active = achievement->ActiveStageData())
            active->Serialize(writer, "stage");
        writer.EndMap();
    }
    writer.EndArray();
    writer.EndMap();
}

// Entries are matched by id, so their order in the save does not matter. The first entry with a
// given id wins, an id that no achievement has is ignored, and an achievement without an entry
// starts at stage 0.
void AchivementsCollection::Parse(const core::Json& json) {
    const core::Json& list = json.Get("achievements");
    for (const core::Ref<AchivementData>& achievement : _achivements) {
        const core::Json* saved = nullptr;
        if (list.IsArray())
            for (const core::Json& entry : list.Items())
                if (entry.IsObject() && entry.Get("id").AsString() == achievement->ID()) {
                    saved = &entry;
                    break;
                }
        if (!saved) {
            achievement->SetActiveStage(0);
            continue;
        }
        const core::Json& stage = saved->Get("stage");
        // The index goes first because the next line uses it to choose the stage that receives the
        // saved progress. A missing index reads as 0.
        achievement->SetActiveStage(stage.Get("idx").AsInt(0));
        achievement->Stage(achievement->ActiveStageIndex()).Parse(stage);
    }
    _rank->Recalculate();
}

} // namespace Tarvok::Progress
