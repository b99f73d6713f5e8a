/*
 * Turns the achievement and rank configuration into typed, checked objects. Load reads the source
 * and hands it to FromJson, which reads the achievements in kKeys order, each building its stages
 * through AchievementStageConfig::Read, and then the ranks. Which kind of value an achievement
 * demands is known only from its key, so FromJson checks that after the stages are read.
 */
#include "domain/progress/career/AchievementConfig.h"

#include "framework/localization/Localization.h"

#include <fmt/format.h>

namespace Tarvok::Progress {

std::unique_ptr<AchievementStageConfig> AchievementStageConfig::Read(const ConfigNode& node,
                                                                     const RewardPrefabContext& context) {
    // The shape of "value" picks the subclass: absent gives Void, a string gives String, and
    // anything else is read as an integer. Later code finds the kind by dynamic_cast, so a tier
    // written in quotes becomes a String stage and fails the tier check in FromJson.
    std::unique_ptr<AchievementStageConfig> stage;
    if (!node.Has("value"))
        stage = std::make_unique<AchievementStageConfig_Void>();
    else if (node.Value().Get("value").IsString())
        stage = std::make_unique<AchievementStageConfig_String>(node.String("value"));
    else
        stage = std::make_unique<AchievementStageConfig_Int>(node.Int("value"));
    stage->_min = node.Int("min", 0);
    stage->_max = node.Int("max");
    // Keeps the range from being empty, so a stage that starts at its minimum is not complete at
    // once: min 10 with max 10 fails, max 11 passes.
    if (stage->_max <= stage->_min) node.Fail("max", "must be above min");
    stage->_localDescStringId = node.String("desc");
    stage->_rewardPrefab = ReadRewardPrefab(node.Child("reward"), context);
    return stage;
}

AchievementConfig AchievementConfig::Read(const ConfigNode& node, const RewardPrefabContext& context) {
    AchievementConfig achievement;
    achievement._id = node.String("id");
    achievement._localNameStringId = node.String("name");
    for (const ConfigNode& stage : node.Array("stages"))
        achievement._stages.push_back(AchievementStageConfig::Read(stage, context));
    if (achievement._stages.empty()) node.Fail("stages", "must hold at least one stage");
    return achievement;
}

std::string PlayerRankConfig::Name() const { return Nimbra::Common::Localization::GetString(_nameLocalID); }

PlayerRankConfig PlayerRankConfig::Read(const ConfigNode& node) {
    PlayerRankConfig rank;
    rank._min = node.Int("min");
    rank._max = node.Int("max");
    rank._nameLocalID = node.String("name");
    rank._iconData = LazyIcon{node.String("icon"), node.Float("iconScale", 1.0f)};
    return rank;
}

core::Ref<AchievementCollectionConfig> AchievementCollectionConfig::Load(const ConfigSource& source,
                                                                         const RewardPrefabContext& context) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath, context);
}

core::Ref<AchievementCollectionConfig>
AchievementCollectionConfig::FromJson(const core::Json& collection, std::string_view file,
                                      const RewardPrefabContext& context) {
    auto config = core::Make<AchievementCollectionConfig>();
    const ConfigNode root(std::string(file), "", collection);
    for (size_t i = 0; i < kAchievements; ++i) {
        const ConfigNode node = root.Child(kKeys[i]);
        config->_achievements[i] = AchievementConfig::Read(node, context);
        // Positions follow kKeys, so 4 is newLands and 5 is innovations; reordering the keys means
        // moving these indexes and the header's accessors with them.
        const bool levels = i == 4;
        const bool tiers = i == 5;
        // Read adds one stage per node in array order, so index s names the same stage in both
        // lists and a failure can point at its node.
        const std::vector<ConfigNode> stages = node.Array("stages");
        for (size_t s = 0; s < stages.size(); ++s) {
            const AchievementStageConfig* stage = config->_achievements[i].Stages()[s].get();
            const auto* level = dynamic_cast<const AchievementStageConfig_String*>(stage);
            if (levels && (!level || level->Value().empty()))
                stages[s].Fail("value", "must name a level of the first chapter");
            const auto* tier = dynamic_cast<const AchievementStageConfig_Int*>(stage);
            if (tiers && (!tier || tier->Value() < 1 || tier->Value() > 4))
                stages[s].Fail("value", "must be a tier from 1 to 4");
        }
    }
    for (const ConfigNode& rank : root.Array("ranks"))
        config->_ranksConfig.push_back(PlayerRankConfig::Read(rank));
    if (config->_ranksConfig.empty()) root.Fail("ranks", "must hold at least one rank");
    // Only the upper ends are compared, and equality fails too: maxima 100, 250, 250 are reported
    // as ranks[2].max.
    for (size_t i = 1; i < config->_ranksConfig.size(); ++i)
        if (config->_ranksConfig[i].Max() <= config->_ranksConfig[i - 1].Max())
            root.Fail(fmt::format("ranks[{}].max", i), "must rise from rank to rank");
    return config;
}

} // namespace Tarvok::Progress
