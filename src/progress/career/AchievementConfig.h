#pragma once
// "config/Achievements/PlayerAchievements": the seven challenges, each a ladder of
// stages with a progress range, a description and a reward, and the player ranks.
#include "core/Ref.h"
#include "progress/economy/Reward.h"
#include "progress/economy/RewardPrefab.h"
#include "progress/root/ConfigFile.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Tarvok::Progress {

class AchievementStageConfig {
public:
    int32_t Min() const { return _min; }
    int32_t Max() const { return _max; }
    const std::string& LocalDescriptionStringID() const { return _localDescStringId; }
    const Tarvok::Progress::RewardPrefab& RewardPrefab() const { return *_rewardPrefab; }
    core::Ref<Reward> CreateReward() const { return _rewardPrefab->CreateReward(); }
    // The tier of a reforge stage, or the level id of a level stage.
    int32_t IntValue() const { return intValue_.value_or(0); }
    const std::string& StringValue() const { return stringValue_; }

    static AchievementStageConfig Read(const ConfigNode& node, const RewardPrefabContext& context);

private:
    int32_t _min = 0;
    int32_t _max = 1;
    std::string _localDescStringId;
    core::Ref<Tarvok::Progress::RewardPrefab> _rewardPrefab;
    std::optional<int32_t> intValue_;
    std::string stringValue_;
};

class AchievementConfig {
public:
    const std::string& ID() const { return _id; }
    const std::string& LocalNameStringID() const { return _localNameStringId; }
    const std::vector<AchievementStageConfig>& Stages() const { return _stages; }

    static AchievementConfig Read(const ConfigNode& node, const RewardPrefabContext& context);

private:
    std::string _id;
    std::string _localNameStringId;
    std::vector<AchievementStageConfig> _stages;
};

class PlayerRankConfig {
public:
    int32_t Min() const { return _min; }
    int32_t Max() const { return _max; }
    const std::string& NameLocalID() const { return _nameLocalID; }
    // The localized name.
    std::string Name() const;
    const LazyIcon& IconRect() const { return _iconData; }

    static PlayerRankConfig Read(const ConfigNode& node);

private:
    int32_t _min = 0;
    int32_t _max = 0;
    std::string _nameLocalID;
    LazyIcon _iconData;
};

class AchievementCollectionConfig : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/Achievements/PlayerAchievements";
    static constexpr size_t kAchievements = 7;
    // The members of the asset, in the order the achievements are built.
    static constexpr std::array<const char*, kAchievements> kKeys = {
        "clearSky", "saveAgents", "scorchedEarth", "warrior", "newLands", "innovations", "missionCompleted"};

    // Throws ConfigError: a missing achievement, one without stages, a level stage
    // without a level id, a reforge stage without a tier, no rank, falling rank ends.
    static core::Ref<AchievementCollectionConfig> Load(const ConfigSource& source,
                                                       const RewardPrefabContext& context);
    static core::Ref<AchievementCollectionConfig>
    FromJson(const core::Json& collection, std::string_view file, const RewardPrefabContext& context);

    const AchievementConfig& ClearSky() const { return _achievements[0]; }
    const AchievementConfig& SaveAgents() const { return _achievements[1]; }
    const AchievementConfig& ScorchedEarth() const { return _achievements[2]; }
    const AchievementConfig& Warrior() const { return _achievements[3]; }
    const AchievementConfig& NewLands() const { return _achievements[4]; }
    const AchievementConfig& Innovations() const { return _achievements[5]; }
    const AchievementConfig& MissionCompleted() const { return _achievements[6]; }
    const std::vector<PlayerRankConfig>& RanksConfig() const { return _ranksConfig; }

private:
    std::array<AchievementConfig, kAchievements> _achievements;
    std::vector<PlayerRankConfig> _ranksConfig;
};

} // namespace Tarvok::Progress
