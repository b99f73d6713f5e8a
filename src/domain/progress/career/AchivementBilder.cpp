/*
 * Builds each achievement as a ladder of stages bound to what it counts. Flag, agent and reforge
 * achievements use event stages, whose filter decides which bus events add one; level and medal
 * achievements use data stages that follow an observable of the journey. The finished ladder goes
 * through Make, which ties it to the bus and the progress it reports to. Stages keep references to
 * their configuration, so that must outlive them.
 */
#include "domain/progress/career/AchivementBilder.h"

#include "domain/model/EntityEvents.h"
#include "domain/progress/equipment/EquipmentEvents.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/localization/Localization.h"
#include "framework/observables/LazyObservableValue.h"

#include <fmt/format.h>

namespace Tarvok::Progress {
namespace {
using Model::EntityDestroyed;
using Model::EntityInterracted;
using Nimbra::Common::IObservableValueProvider;
using Nimbra::Common::LazyObservableValue;
using Stages = std::vector<core::Ref<AchivementStage>>;

// Each stage counts the events its filter passes, one each.
template <class TEvent>
Stages
EventStages(const AchievementConfig& config, ProgressBus& bus,
            const std::function<std::function<bool(TEvent&)>(const AchievementStageConfig&)>& filterOf) {
    // filterOf runs once per stage while the ladder is built, so a wrong stage kind throws here
    // and not at the first event. The filter it returns is then kept in the stage's handler.
    Stages stages;
    for (const std::unique_ptr<AchievementStageConfig>& stage : config.Stages())
        stages.push_back(core::Make<AchivementEventStage<TEvent>>(
            *stage, bus, [counts = filterOf(*stage)](AchivementStage& target, TEvent& e) {
                // Counting starts from the stage's own minimum and stops at its maximum: for
                // ranges 0 to 10 and 10 to 30, twelve matching events before the first is taken
                // leave it at 10, and the second then needs 20 more.
                if (counts(e)) AchivementEventStage<TEvent>::CalculateEventCount(target, e);
            }));
    return stages;
}

template <class TConfig>
const TConfig& StageOfKind(const AchievementConfig& achievement, const AchievementStageConfig& stage,
                           const char* kind) {
    const auto* typed = dynamic_cast<const TConfig*>(&stage);
    if (!typed)
        throw std::invalid_argument(
            fmt::format("A stage of achievement '{}' is not {}", achievement.ID(), kind));
    return *typed;
}
} // namespace

core::Ref<AchivementData> AchivementBilder::Make(const AchievementConfig& config, Stages stages) const {
    // progress_ goes in twice: its bus carries the stage-taken event, and the object itself
    // receives MarkAsDirty.
    return core::Make<AchivementData>(config, std::move(stages), progress_.EventBus(), progress_);
}

core::Ref<AchivementData> AchivementBilder::CreateFlagAchivement(const AchievementConfig& config,
                                                                 int32_t flag) const {
    return Make(config, EventStages<EntityDestroyed>(
                            config, progress_.EventBus(), [flag](const AchievementStageConfig&) {
                                return [flag](EntityDestroyed& e) { return e.CheckFlag(flag); };
                            }));
}

core::Ref<AchivementData> AchivementBilder::CreateClearSky(const AchievementConfig& config) const {
    return CreateFlagAchivement(config, EntityDestroyed::kPlaneFlag);
}

core::Ref<AchivementData> AchivementBilder::CreateSaveAgents(const AchievementConfig& config) const {
    return Make(config, EventStages<EntityInterracted>(
                            config, progress_.EventBus(), [](const AchievementStageConfig&) {
                                return [](EntityInterracted& e) { return e.IsAgent && e.Completed; };
                            }));
}

core::Ref<AchivementData> AchivementBilder::CreateScurchedEarth(const AchievementConfig& config) const {
    return CreateFlagAchivement(config, EntityDestroyed::kCannonFlag);
}

core::Ref<AchivementData> AchivementBilder::CreateWarrior(const AchievementConfig& config) const {
    return CreateFlagAchivement(config, EntityDestroyed::kBossFlag);
}

core::Ref<AchivementData> AchivementBilder::CreateLevelsAchivement(const AchievementConfig& config) const {
    GameProgress& progress = progress_;
    Stages stages;
    for (const std::unique_ptr<AchievementStageConfig>& each : config.Stages()) {
        // Refers to the configuration object that the unique_ptr owns, so the lambda below can
        // keep the reference after the loop, as long as the configuration lives.
        const auto& stage = StageOfKind<AchievementStageConfig_String>(config, *each, "a level stage");
        // The level is looked up on first activation, when the journey exists; the
        // description then names it.
        auto holder = std::make_shared<AchivementStage*>(nullptr);
        // The source is needed to construct the stage, yet its lambda must reach that stage, so
        // both sides use a holder that is filled in afterwards. It holds a plain pointer because
        // the stage owns the source; a counted reference here would form a cycle.
        auto source = core::Make<LazyObservableValue<bool>>(
            [&progress, &stage, holder]() -> core::Ref<IObservableValueProvider<bool>> {
                const auto& chapters = progress.Journey().Chapters();
                JourneyLevelProgress* level =
                    chapters.empty() ? nullptr : chapters.front().GetLevelByID(stage.Value());
                // Loading the configuration checks only that the id is not empty, so an id unknown
                // to the first chapter shows up here, as does a journey without chapters.
                if (!level)
                    throw std::out_of_range(fmt::format("No level '{}' in the first chapter", stage.Value()));
                if (*holder) {
                    const std::string* local =
                        Nimbra::Common::Localization::GetStringOrNull("level." + stage.Value() + ".name");
                    const std::string name = local ? *local : stage.Value();
                    (*holder)->SetDescriptionLocalString(stage.LocalDescriptionStringID(),
                                                         {"\"" + name + "\""});
                }
                return level->Opened.Shared();
            });
        auto made = core::Make<AchivementBoolDataStage>(stage, source);
        *holder = made.Get();
        stages.push_back(made);
    }
    return Make(config, std::move(stages));
}

core::Ref<AchivementData> AchivementBilder::CreateInnovations(const AchievementConfig& config) const {
    return Make(config,
                EventStages<EquipmentReforged>(
                    config, progress_.EventBus(), [&config](const AchievementStageConfig& stage) {
                        // The tier is copied into the filter, while config is captured by
                        // reference only for this build step. A tier 3 stage counts reforges to 3
                        // and 4 but not to 2.
                        const int32_t tier =
                            StageOfKind<AchievementStageConfig_Int>(config, stage, "a tier stage").Value();
                        return [tier](EquipmentReforged& e) { return e.Tier >= tier; };
                    }));
}

core::Ref<AchivementData> AchivementBilder::CreateTargetsAchivement(const AchievementConfig& config) const {
    GameProgress& progress = progress_;
    Stages stages;
    for (const std::unique_ptr<AchievementStageConfig>& stage : config.Stages()) {
        auto source =
            core::Make<LazyObservableValue<int>>([&progress]() -> core::Ref<IObservableValueProvider<int>> {
                // The total is assigned, not added, so the stages all measure the same medal
                // count: a total of 12 completes a stage ending at 10 and puts one running from 10
                // to 30 at 12.
                return core::Ref<IObservableValueProvider<int>>(&progress.Journey().MedalsCount());
            });
        stages.push_back(core::Make<AchivementIntDataStage>(*stage, source));
    }
    return Make(config, std::move(stages));
}

} // namespace Tarvok::Progress
