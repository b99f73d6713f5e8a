#pragma once
// "config/Achievements/PlayerAchievements": the seven challenges, each a ladder of
// stages with a progress range, a description and a reward, and the player ranks.
#include "core/Ref.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/root/ConfigFile.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Tarvok::Progress {

// One stage of an achievement: its progress range, description and reward. What the
// stage counts against comes with its kind: a number (a reforge tier), a text (a level
// id) or nothing. The kind follows the type of the stage's "value".
class AchievementStageConfig {
public:
    virtual ~AchievementStageConfig() = default;
    int32_t Min() const { return _min; }
    int32_t Max() const { return _max; }
    const std::string& LocalDescriptionStringID() const { return _localDescStringId; }
    const Tarvok::Progress::RewardPrefab& RewardPrefab() const { return *_rewardPrefab; }
    core::Ref<Reward> CreateReward() const { return _rewardPrefab->CreateReward(); }

    static std::unique_ptr<AchievementStageConfig> Read(const ConfigNode& node,
                                                        const RewardPrefabContext& context);

private:
    int32_t _min = 0;
    int32_t _max = 1;
    std::string _localDescStringId;
    core::Ref<Tarvok::Progress::RewardPrefab> _rewardPrefab;
};

class AchievementStageConfig_Int final : public AchievementStageConfig {
public:
    explicit AchievementStageConfig_Int(int32_t value)
        : _value(value) {}
    int32_t Value() const { return _value; }

private:
    int32_t _value;
};

class AchievementStageConfig_String final : public AchievementStageConfig {
public:
    explicit AchievementStageConfig_String(std::string value)
        : _value(std::move(value)) {}
    const std::string& Value() const { return _value; }

private:
    std::string _value;
};

class AchievementStageConfig_Void final : public AchievementStageConfig {};

class AchievementConfig {
public:
    const std::string& ID() const { return _id; }
    const std::string& LocalNameStringID() const { return _localNameStringId; }
    const std::vector<std::unique_ptr<AchievementStageConfig>>& Stages() const { return _stages; }

    static AchievementConfig Read(const ConfigNode& node, const RewardPrefabContext& context);

private:
    std::string _id;
    std::string _localNameStringId;
    std::vector<std::unique_ptr<AchievementStageConfig>> _stages;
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
