/*
 * Turns an achievement's configuration into stages that measure progress in one of three ways: by
 * counting bus events, by watching whether a level is open, or by watching the medal count. The
 * Create methods choose the source and the test, build the stages in configuration order and pass
 * them to Make. Journey values are reached through lazy observables, so building does not touch
 * the journey. The callbacks keep references to the stage configurations and the game progress,
 * which must outlive the stages.
 */
#include "progress/career/AchivementBilder.h"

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

// The test is copied into each stage's handler, while the stage configuration is held by
// reference; the configuration's vector must therefore not reallocate afterwards. An event that
// passes adds exactly 1, whatever its size.
template <class TEvent>
Stages EventStages(const AchievementConfig& config, ProgressBus& bus,
                   std::function<bool(const AchievementStageConfig&, TEvent&)> counts) {
    Stages stages;
    for (const AchievementStageConfig& stage : config.Stages())
        stages.push_back(core::Make<AchivementEventStage<TEvent>>(
            stage, bus, [counts, &stage](AchivementStage& target, TEvent& e) {
                if (counts(stage, e)) target.IncrementProgress(1);
            }));
    return stages;
}
} // namespace

core::Ref<AchivementData> AchivementBilder::Make(const AchievementConfig& config, Stages stages) const {
    return core::Make<AchivementData>(config, std::move(stages), progress_.EventBus(), progress_);
}

core::Ref<AchivementData> AchivementBilder::CreateFlagAchivement(const AchievementConfig& config,
                                                                 int32_t flag) const {
    // The test ignores the stage configuration, so all stages of such an achievement count the
    // same events and differ in their configured data, such as the range.
    return Make(config,
                EventStages<EntityDestroyed>(
                    config, progress_.EventBus(),
                    [flag](const AchievementStageConfig&, EntityDestroyed& e) { return e.CheckFlag(flag); }));
}

core::Ref<AchivementData> AchivementBilder::CreateClearSky(const AchievementConfig& config) const {
    return CreateFlagAchivement(config, EntityDestroyed::kPlaneFlag);
}

core::Ref<AchivementData> AchivementBilder::CreateSaveAgents(const AchievementConfig& config) const {
    return Make(config,
                EventStages<EntityInterracted>(config, progress_.EventBus(),
                                               [](const AchievementStageConfig&, EntityInterracted& e) {
                                                   // Both conditions are needed: an unfinished
                                                   // interaction with an agent adds nothing.
                                                   return e.IsAgent && e.Completed;
                                               }));
}

core::Ref<AchivementData> AchivementBilder::CreateScurchedEarth(const AchievementConfig& config) const {
    return CreateFlagAchivement(config, EntityDestroyed::kCannonFlag);
}

core::Ref<AchivementData> AchivementBilder::CreateWarrior(const AchievementConfig& config) const {
    return CreateFlagAchivement(config, EntityDestroyed::kBossFlag);
}

core::Ref<AchivementData> AchivementBilder::CreateLevelsAchivement(const AchievementConfig& config) const {
    // A local name lets the lambdas capture the game progress itself and not this builder, which
    // may be gone when they run.
    GameProgress& progress = progress_;
    Stages stages;
    for (const AchievementStageConfig& stage : config.Stages()) {
        // The level is looked up on first activation, when the journey exists; the
        // description then names it.
        auto holder = std::make_shared<AchivementStage*>(nullptr);
        auto source = core::Make<LazyObservableValue<bool>>([&progress, &stage, holder]()
                                                                -> core::Ref<IObservableValueProvider<bool>> {
            // An empty journey and an unknown level id both end as a null level and take the same
            // throw below. As this runs inside the lazy callback, a wrong id shows up on
            // activation and not while building.
            const auto& chapters = progress.Journey().Chapters();
            JourneyLevelProgress* level =
                chapters.empty() ? nullptr : chapters.front().GetLevelByID(stage.StringValue());
            if (!level)
                throw std::out_of_range(
                    fmt::format("No level '{}' in the first chapter", stage.StringValue()));
            if (*holder) {
                // Without a translation the raw level id takes the name's place, in quotes, so the
                // description still names the level.
                const std::string* local =
                    Nimbra::Common::Localization::GetStringOrNull("level." + stage.StringValue() + ".name");
                const std::string name = local ? *local : stage.StringValue();
                (*holder)->SetDescriptionLocalString(stage.LocalDescriptionStringID(), {"\"" + name + "\""});
            }
            return level->Opened.Shared();
        });
        // The stage needs the source to be constructed and the source's callback needs the stage,
        // so the shared cell starts as null and is filled afterwards. It holds a plain pointer,
        // since a Ref could make the two keep each other alive.
        auto made = core::Make<AchivementBoolDataStage>(stage, source);
        *holder = made.Get();
        stages.push_back(made);
    }
    return Make(config, std::move(stages));
}

core::Ref<AchivementData> AchivementBilder::CreateInnovations(const AchievementConfig& config) const {
    return Make(config,
                EventStages<EquipmentReforged>(config, progress_.EventBus(),
                                               [](const AchievementStageConfig& stage, EquipmentReforged& e) {
                                                   // A higher tier counts too: a stage with tier 3
                                                   // accepts 3 and 4 but not 2.
                                                   return e.Tier >= stage.IntValue();
                                               }));
}

core::Ref<AchivementData> AchivementBilder::CreateTargetsAchivement(const AchievementConfig& config) const {
    GameProgress& progress = progress_;
    Stages stages;
    for (const AchievementStageConfig& stage : config.Stages()) {
        auto source =
            core::Make<LazyObservableValue<int>>([&progress]() -> core::Ref<IObservableValueProvider<int>> {
                // Every stage here follows the same medal count; the ranges in the configuration
                // set them apart.
                return core::Ref<IObservableValueProvider<int>>(&progress.Journey().MedalsCount());
            });
        stages.push_back(core::Make<AchivementIntDataStage>(stage, source));
    }
    return Make(config, std::move(stages));
}

} // namespace Tarvok::Progress
