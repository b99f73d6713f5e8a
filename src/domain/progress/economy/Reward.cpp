/*
 * The shared part of rewards: building them from JSON, writing them back, finding their display
 * texts and granting them. Create picks the class by "type", and that class reads its own fields.
 * Writing runs the other way, with the common fields first and the kind's own added through
 * WriteCustomJSON.
 */
#include "domain/progress/economy/Reward.h"

#include "core/Log.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/ItemRewards.h"
#include "framework/localization/Localization.h"

#include <stdexcept>

namespace Tarvok::Progress {
namespace {
using Nimbra::Common::Localization;

// Indexed by the numeric value of RewardType, so the order here must follow the enum.
constexpr std::string_view kTypeNames[] = {"",        "Resource",  "Equipment", "Ship",
                                           "Silver",  "Gold",      "Crate",     "Plane",
                                           "Booster", "UnlimFuel", "ADSfree",   "MaxIndex"};

// Only 2 and 4 have a rarity of their own; other values, such as 1 or 3, become Common.
ItemRarity RarityOf(int value) {
    switch (value) {
    case 2:
        return ItemRarity::Rare;
    case 4:
        return ItemRarity::Elite;
    default:
        return ItemRarity::Common;
    }
}
} // namespace

std::string_view RewardTypeName(RewardType type) {
    // A negative value turns into a huge size_t, so the single upper bound check catches it as
    // well.
    const auto index = static_cast<size_t>(type);
    return index < std::size(kTypeNames) ? kTypeNames[index] : std::string_view();
}

Reward::Reward(const core::Json& root)
    : uid_(root.Get("uid").AsInt(0))
    , rarity_(RarityOf(root.Get("rarity").AsInt(0)))
    , type_(static_cast<Tarvok::Progress::RewardType>(root.Get("type").AsInt(0))) {}

// Builds boosters, crates and resources; other types throw. Errors from the chosen constructor,
// such as an unknown crate, also reach the caller.
core::Ref<Reward> Reward::Create(const core::Json& root, const RewardLookup& lookup) {
    switch (root.Get("type").AsInt(0)) {
    case static_cast<int>(RewardType::Booster):
        return core::Make<Reward_Booster>(root, lookup.items);
    case static_cast<int>(RewardType::Crate):
        return core::Make<Reward_Crate>(root, lookup.crates);
    case static_cast<int>(RewardType::Resource):
        return core::Make<Reward_Resources>(root, lookup.items);
    default:
        throw std::invalid_argument("Unknown reward type!");
    }
}

// With a name the map becomes a named member; null gives an unnamed map, as needed inside an
// array.
void Reward::Write(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) const {
    if (name)
        writer.BeginMap(*name);
    else
        writer.BeginMap();
    WriteFields(writer);
    writer.EndMap();
}

void Reward::WriteFields(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("type", static_cast<int32_t>(type_));
    writer.WriteInt("rarity", static_cast<int32_t>(rarity_));
    writer.WriteInt("uid", uid_);
    WriteCustomJSON(writer);
}

// Calls WriteFields and not Write, so the fields sit directly in the document instead of in a
// nested map.
std::string Reward::ToJson() const {
    std::string text;
    Nimbra::DataProcess::JSON_Writer writer(text);
    writer.BeginDocument();
    WriteFields(writer);
    writer.EndDocument();
    return text;
}

std::string Reward::Name() const {
    const std::optional<std::string> id = NameLocalString();
    return id ? Localization::GetString(*id) : std::string();
}

// Returns no value when there is no id, whereas Name returns an empty string in that case.
std::optional<std::string> Reward::Decription() const {
    const std::optional<std::string> id = DescriptionLocalString();
    if (!id) return std::nullopt;
    return Localization::GetString(*id);
}

// Settles the reward in place and returns the same reference, so it can wrap an expression; an
// empty reference passes through.
core::Ref<Reward> Settled(core::Ref<Reward> reward) {
    if (reward) reward->Settle();
    return reward;
}

// Accepts the wider model type and grants only rewards derived from this Reward; others are logged
// and skipped. Exceptions from Apply aren't caught here.
void ApplyReward(Model::Reward& reward, GameProgress& progress, std::string_view source) {
    auto* granted = dynamic_cast<Reward*>(&reward);
    if (!granted) {
        core::Log::Error("A reward of an unknown kind was not granted ({})", source);
        return;
    }
    granted->Apply(progress, source);
}

} // namespace Tarvok::Progress
