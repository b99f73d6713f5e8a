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
    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    const std::string& LocalDescriptionStringID() const { return localDescStringId_; }
    const Tarvok::Progress::RewardPrefab& RewardPrefab() const { return *rewardPrefab_; }
    core::Ref<Reward> CreateReward() const { return rewardPrefab_->CreateReward(); }
    // The tier of a reforge stage, or the level id of a level stage.
    int32_t IntValue() const { return intValue_.value_or(0); }
    const std::string& StringValue() const { return stringValue_; }

    static AchievementStageConfig Read(const ConfigNode& node, const RewardPrefabContext& context);

private:
    int32_t min_ = 0;
    int32_t max_ = 1;
    std::string localDescStringId_;
    core::Ref<Tarvok::Progress::RewardPrefab> rewardPrefab_;
    std::optional<int32_t> intValue_;
    std::string stringValue_;
};

class AchievementConfig {
public:
    const std::string& ID() const { return id_; }
    const std::string& LocalNameStringID() const { return localNameStringId_; }
    const std::vector<AchievementStageConfig>& Stages() const { return stages_; }

    static AchievementConfig Read(const ConfigNode& node, const RewardPrefabContext& context);

private:
    std::string id_;
    std::string localNameStringId_;
    std::vector<AchievementStageConfig> stages_;
};

class PlayerRankConfig {
public:
    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    const std::string& NameLocalID() const { return nameLocalID_; }
    // The localized name.
    std::string Name() const;
    const IconRef& IconRect() const { return icon_; }

    static PlayerRankConfig Read(const ConfigNode& node);

private:
    int32_t min_ = 0;
    int32_t max_ = 0;
    std::string nameLocalID_;
    IconRef icon_;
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

    const AchievementConfig& ClearSky() const { return achievements_[0]; }
    const AchievementConfig& SaveAgents() const { return achievements_[1]; }
    const AchievementConfig& ScorchedEarth() const { return achievements_[2]; }
    const AchievementConfig& Warrior() const { return achievements_[3]; }
    const AchievementConfig& NewLands() const { return achievements_[4]; }
    const AchievementConfig& Innovations() const { return achievements_[5]; }
    const AchievementConfig& MissionCompleted() const { return achievements_[6]; }
    const std::vector<PlayerRankConfig>& RanksConfig() const { return ranksConfig_; }

private:
    std::array<AchievementConfig, kAchievements> achievements_;
    std::vector<PlayerRankConfig> ranksConfig_;
};

} // namespace Tarvok::Progress
