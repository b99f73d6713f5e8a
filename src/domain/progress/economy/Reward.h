#pragma once
// What the player is given: a reward does nothing until Apply grants it to a profile,
// once per call. Every kind also offers its display data (names, string ids, icon and
// models) and its JSON form; levels only ever hold resources, crates and boosters.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "domain/model/Reward.h"
#include "domain/progress/economy/RewardType.h"
#include "domain/progress/items/ItemID.h"
#include "domain/progress/items/LazyIcon.h"
#include "framework/json/JSON_Writer.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarvok::Progress {

class GameProgress;
class ItemRegistry;
class ChestsCollectionPrefab;

// The configurations that reward JSON refers to by number.
struct RewardLookup {
    const ItemRegistry* items = nullptr;
    const ChestsCollectionPrefab* crates = nullptr;
};

class Reward : public Model::Reward {
public:
    Reward(int32_t uid, ItemRarity rarity, Tarvok::Progress::RewardType type)
        : uid_(uid)
        , rarity_(rarity)
        , type_(type) {}
    // The common keys "type", "rarity" and "uid" of a JSON object.
    explicit Reward(const core::Json& root);

    // Reads the kinds a level may hold (resource 1, crate 6, booster 8); any other
    // type throws "Unknown reward type!", an unknown crate "Unknown crate <uid>".
    static core::Ref<Reward> Create(const core::Json& root, const RewardLookup& lookup);

    int32_t Uid() const { return uid_; }
    ItemRarity Rarity() const { return rarity_; }
    Tarvok::Progress::RewardType RewardType() const { return type_; }

    // The reward as a JSON object; no name writes an array element.
    void Write(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name = nullptr) const;
    // The reward as a document of its own.
    std::string ToJson() const;

    virtual std::optional<LazyIcon> IconTexture() const = 0;
    virtual std::string ThumbModel() const { return {}; }
    virtual std::string CardModel() const { return {}; }
    // The localized name; the plane kind gives its raw name.
    virtual std::string Name() const;
    virtual std::optional<std::string> Decription() const;
    virtual std::optional<std::string> NameLocalString() const = 0;
    virtual std::optional<std::string> DescriptionLocalString() const = 0;

    bool IsStackable(const Model::Reward&) const override { return false; }
    void StackWith(const Model::Reward&) override {}

    // Fixes what the reward holds once it is made for the player, so the card shown and
    // the grant agree: an amount reward draws its amount here, once; the other kinds
    // hold what they give already. A reward never settled (a crate's list of contents)
    // shows its range.
    virtual void Settle() {}

    // Grants the reward to the profile; source names where it came from. An amount
    // reward not yet settled settles first, so a card made after the grant shows it.
    virtual void Apply(GameProgress& progress, std::string_view source) = 0;

protected:
    void WriteFields(Nimbra::DataProcess::JSON_Writer& writer) const;
    virtual void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const = 0;

private:
    int32_t uid_ = 0;
    ItemRarity rarity_ = ItemRarity::Common;
    Tarvok::Progress::RewardType type_ = Tarvok::Progress::RewardType::Resource;
};

// The reward settled: what the player is shown and granted from here on.
core::Ref<Reward> Settled(core::Ref<Reward> reward);

// Grants a reward the battle handed over; a handle of another kind is reported.
void ApplyReward(Model::Reward& reward, GameProgress& progress, std::string_view source);

} // namespace Tarvok::Progress
