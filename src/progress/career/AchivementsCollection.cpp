/*
 * Holds the player's achievements, the rank and a flag that tells whether any active stage is
 * complete and waiting to be taken. The constructor builds the achievements and then the rank that
 * reads them; Parse restores saved stages, and PlayerReady activates the current stage of each
 * achievement and lets the flag follow their state changes. Until PlayerReady has run,
 * UpdateAnyComplited returns at once. Stage callbacks refer to the configuration and the game
 * progress, so both must outlive the achievements.
 */
#include "progress/career/AchivementsCollection.h"

#include "core/Log.h"
#include "framework/localization/Localization.h"
#include "framework/observables/LazyObservableValue.h"
#include "model/EntityEvents.h"
#include "progress/equipment/EquipmentEvents.h"
#include "progress/root/GameProgress.h"

#include <fmt/format.h>

namespace Tarvok::Progress {
namespace {
using Model::EntityDestroyed;
using Model::EntityInterracted;
using Nimbra::Common::IObservableValueProvider;
using Nimbra::Common::LazyObservableValue;
using Stages = std::vector<core::Ref<AchivementStage>>;

// Makes one stage per configured entry, subscribed to a single event type. The handler refers to
// the entry inside the configuration, so that vector has to stay in place while the stages live.
template <class TEvent>
Stages EventStages(const AchievementConfig& config, ProgressBus& bus,
                   std::function<bool(const AchievementStageConfig&, TEvent&)> counts) {
    Stages stages;
    for (const AchievementStageConfig& stage : config.Stages())
        stages.push_back(core::Make<AchivementEventStage<TEvent>>(
            stage, bus, [counts, &stage](AchivementStage& target, TEvent& e) {
                // One matching event is one step, so a stage's range is a number of events.
                if (counts(stage, e)) target.IncrementProgress(1);
            }));
    return stages;
}

Stages FlagStages(const AchievementConfig& config, int32_t flag, ProgressBus& bus) {
    return EventStages<EntityDestroyed>(
        config, bus, [flag](const AchievementStageConfig&, EntityDestroyed& e) { return e.CheckFlag(flag); });
}

// A stage per level of the first chapter, complete once the level is open.
Stages LevelStages(const AchievementConfig& config, GameProgress& progress) {
    Stages stages;
    for (const AchievementStageConfig& stage : config.Stages()) {
        // A cell shared by the callback and this loop: the callback must reach the stage, which
        // does not exist until the source has been made.
        auto holder = std::make_shared<AchivementStage*>(nullptr);
        auto source = core::Make<LazyObservableValue<bool>>([&progress, &stage, holder]()
                                                                -> core::Ref<IObservableValueProvider<bool>> {
            const auto& chapters = progress.Journey().Chapters();
            JourneyLevelProgress* level =
                chapters.empty() ? nullptr : chapters.front().GetLevelByID(stage.StringValue());
            // A level id that the first chapter lacks throws when the source is resolved;
            // PlayerReady catches it and logs the achievement's id.
            if (!level)
                throw std::out_of_range(
                    fmt::format("No level '{}' in the first chapter", stage.StringValue()));
            // Null until the stage has been stored below; resolving the source earlier would leave
            // the description without the level's name.
            if (*holder) {
                const std::string* local =
                    Nimbra::Common::Localization::GetStringOrNull("level." + stage.StringValue() + ".name");
                // The level id stands in for a missing translation.
                const std::string name = local ? *local : stage.StringValue();
                (*holder)->SetDescriptionLocalString(stage.LocalDescriptionStringID(), {"\"" + name + "\""});
            }
            return level->Opened.Shared();
        });
        auto made = core::Make<AchivementBoolDataStage>(stage, source);
        *holder = made.Get();
        stages.push_back(made);
    }
    return stages;
}

Stages MedalStages(const AchievementConfig& config, GameProgress& progress) {
    Stages stages;
    for (const AchievementStageConfig& stage : config.Stages()) {
        auto source =
            core::Make<LazyObservableValue<int>>([&progress]() -> core::Ref<IObservableValueProvider<int>> {
                // Resolved late because the journey need not exist while the stages are built. All
                // stages share this one count.
                return core::Ref<IObservableValueProvider<int>>(&progress.Journey().MedalsCount());
            });
        stages.push_back(core::Make<AchivementIntDataStage>(stage, source));
    }
    return stages;
}
} // namespace

AchivementsCollection::AchivementsCollection(GameProgress& progress,
                                             const AchievementCollectionConfig& configuration) {
    Build(progress, configuration);
    // Built after the achievements, since it is given this collection and is recalculated right
    // away.
    rank_ = std::make_unique<PlayerRank>(*this, configuration, progress.EventBus());
    rank_->Recalculate();
}

// The callbacks capture this collection, and an achievement held by another Ref can outlive it, so
// they are cleared here.
AchivementsCollection::~AchivementsCollection() {
    for (const core::Ref<AchivementData>& achievement : achivements_)
        achievement->OnStateChanged = nullptr;
}

void AchivementsCollection::Build(GameProgress& progress, const AchievementCollectionConfig& configuration) {
    ProgressBus& bus = progress.EventBus();
    // The configuration and the stages are passed separately, so both arguments of a call must
    // come from the same achievement. The calls below follow the order of kKeys.
    auto add = [&](const AchievementConfig& config, Stages stages) {
        achivements_.push_back(core::Make<AchivementData>(config, std::move(stages), bus));
    };
    add(configuration.ClearSky(), FlagStages(configuration.ClearSky(), EntityDestroyed::kPlaneFlag, bus));
    add(configuration.SaveAgents(),
        EventStages<EntityInterracted>(
            configuration.SaveAgents(), bus,
            [](const AchievementStageConfig&, EntityInterracted& e) { return e.IsAgent && e.Completed; }));
    add(configuration.ScorchedEarth(),
        FlagStages(configuration.ScorchedEarth(), EntityDestroyed::kCannonFlag, bus));
    add(configuration.Warrior(), FlagStages(configuration.Warrior(), EntityDestroyed::kBossFlag, bus));
    add(configuration.NewLands(), LevelStages(configuration.NewLands(), progress));
    add(configuration.Innovations(),
        EventStages<EquipmentReforged>(configuration.Innovations(), bus,
                                       [](const AchievementStageConfig& stage, EquipmentReforged& e) {
                                           // Reforging above the asked tier counts as well, so one
                                           // event can suit stages with different tiers.
                                           return e.Tier >= stage.IntValue();
                                       }));
    add(configuration.MissionCompleted(), MedalStages(configuration.MissionCompleted(), progress));
    // Attached after the whole list is built, because the callback walks every achievement.
    for (const core::Ref<AchivementData>& achievement : achivements_)
        achievement->OnStateChanged = [this] { UpdateAnyComplited(); };
}

// The pointer is not owning and is null for an unknown id, so callers must check it.
AchivementData* AchivementsCollection::Find(std::string_view id) const {
    for (const core::Ref<AchivementData>& achievement : achivements_)
        if (achievement->ID() == id) return achievement.Get();
    return nullptr;
}

void AchivementsCollection::UpdateAnyComplited() {
    // Loading and activation change many states in a row; the flag keeps its value meanwhile and
    // PlayerReady works it out once at the end.
    if (!ready_) return;
    bool any = false;
    for (const core::Ref<AchivementData>& achievement : achivements_) {
        const core::Ref<AchivementStage>& active = achievement->ActiveStage().Value();
        // A stage already in state Taked does not count, so taking the last complete one turns the
        // flag off.
        any = any || (active && active->CurrentState().Value() == StageState::Complited);
    }
    // Written on a real change only, so observers are not bothered by state changes that leave the
    // answer as it was.
    if (anyComplited_.Value() != any) anyComplited_.Set(any);
}

void AchivementsCollection::InitNew() {
    // A new player's stages start counting once the player is ready.
}

void AchivementsCollection::PlayerReady() {
    // Walks a copy of the list, whose Refs keep the achievements alive whatever the activation
    // callbacks do to the original.
    for (const core::Ref<AchivementData>& achievement : std::vector(achivements_)) {
        try {
            // After Parse this is the restored index, and SetActiveStage deactivates that stage
            // before activating it again.
            achievement->SetActiveStage(achievement->ActiveStageIndex());
        } catch (const std::exception& failure) {
            // A stage that names what the journey lacks costs only its achievement.
            core::Log::Error("Achievement '{}' cannot start: {}", achievement->ID(), failure.what());
        }
    }
    // Set after the loop, so the callbacks raised by the activations above return early and a
    // single update follows.
    ready_ = true;
    UpdateAnyComplited();
}

void AchivementsCollection::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.BeginArray("achievements");
    for (const core::Ref<AchivementData>& achievement : achivements_) {
        writer.BeginMap();
        writer.WriteString("id", achievement->ID());
        // The active stage alone is written. Without one the entry holds just the id, and Parse
        // reads its index with a default of 0.
        if (const core::Ref<AchivementStage>& active = achievement->ActiveStage().Value())
            active->Serialize(writer, "stage");
        writer.EndMap();
    }
    writer.EndArray();
    writer.EndMap();
}

void AchivementsCollection::Parse(const core::Json& json) {
    const core::Json& list = json.Get("achievements");
    for (const core::Ref<AchivementData>& achievement : achivements_) {
        const core::Json* saved = nullptr;
        // Entries are matched by id, so their order in the save does not matter; of two with the
        // same id the first wins, and ids that no achievement has are ignored. If the list is not
        // an array, every achievement starts at stage 0.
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
        achievement->SetActiveStage(stage.Get("idx").AsInt(0));
        // The index is read back from the achievement, because SetActiveStage ignores a negative
        // one and leaves the old index in force.
        achievement->Stage(achievement->ActiveStageIndex()).Parse(stage);
    }
    // Recalculated once all achievements are restored, as the constructor's result came from
    // unsaved state.
    rank_->Recalculate();
}

} // namespace Tarvok::Progress
