/*
 * Turns authored win rewards and weighted resources into JSON maps, with one helper serving all
 * four difficulty lists.
 */
#include "domain/authoring/level/RewardsConfig.h"

#include "domain/progress/economy/Reward.h"
#include "framework/json/JSON_Writer.h"

namespace Tarvok::Battle::Authoring {

namespace {
void WriteRewards(Nimbra::DataProcess::JSON_Writer& writer, std::string_view key,
                  const WinReward::Rewards& list) {
    writer.BeginArray(key);
    // Empty slots are skipped, so three slots with one empty give two elements; an empty list
    // still writes its key with an empty array.
    for (const core::Ref<Progress::RewardPrefab>& prefab : list)
        if (prefab) prefab->CreateReward()->Write(writer);
    writer.EndArray();
}
} // namespace

void WinReward::Write(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) const {
    // A null `name` opens an anonymous map, the form an array element takes; otherwise the map
    // goes under that key.
    name ? writer.BeginMap(*name) : writer.BeginMap();
    WriteRewards(writer, "easy", _easyRewards);
    WriteRewards(writer, "medium", _mediumRewards);
    WriteRewards(writer, "hard", _hardRewards);
    WriteRewards(writer, "nmare", _nightmareRewards);
    writer.EndMap();
}

void ResourceRaw::Write(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) const {
    name ? writer.BeginMap(*name) : writer.BeginMap();
    writer.WriteInt("res", static_cast<int32_t>(_resource));
    writer.WriteFloat("weight", _weight);
    writer.EndMap();
}

} // namespace Tarvok::Battle::Authoring
