/*
 * Declares rewards that share the Reward interface for display, JSON and granting but keep
 * different content. Crate and plane rewards hold a reference to their configuration object and
 * take their texts and icons from it. The timed kinds share a base for the duration and card
 * model, and fix their own rarity, type and texts.
 */
#pragma once
// The rewards that open something rather than count it: crates into their bought-crates
// slot, a plane in the hangar, and periods of unlimited fuel or no adverts.
#include "domain/progress/economy/ChestConfig.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/hangar/ShipCollectionPrefab.h"

namespace Tarvok::Progress {

// Stays valid for display without a slot; the slot is looked up only when the reward is applied.
class Reward_Crate : public Reward {
public:
    Reward_Crate(int32_t uid, ItemRarity rarity, core::Ref<ChestConfig> crate, int32_t count);
    // "cuid" must name a known crate; "cnt" below 1 counts as 1.
    Reward_Crate(const core::Json& root, const ChestsCollectionPrefab* crates);

    int32_t CrateUid() const;
    // Gives out the shared configuration object, not a copy, so a change made through it shows
    // wherever that crate is used.
    ChestConfig& CrateInfo() const { return *crate_; }
    int32_t Count() const { return count_; }

    std::optional<LazyIcon> IconTexture() const override;
    std::optional<std::string> NameLocalString() const override;
    std::optional<std::string> DescriptionLocalString() const override;
    void Apply(GameProgress& progress, std::string_view source) override;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;

private:
    // Dereferenced without a check, so it must not be empty.
    core::Ref<ChestConfig> crate_;
    // At least 1 after either constructor.
    int32_t count_ = 1;
};

// A plane's name comes straight from its ship configuration. Name is overridden for that reason:
// there is no localization id, and the base version would return an empty string.
class Reward_Plane : public Reward {
public:
    Reward_Plane(int32_t uid, ItemRarity rarity, core::Ref<ShipPrefab> ship);

    int32_t PlaneUid() const;
    const ShipPrefab& ShipInfo() const { return *ship_; }

    std::optional<LazyIcon> IconTexture() const override;
    std::string Name() const override;
    // A plane has no description, and callers must expect the empty optional.
    std::optional<std::string> Decription() const override { return std::nullopt; }
    std::optional<std::string> NameLocalString() const override { return std::nullopt; }
    std::optional<std::string> DescriptionLocalString() const override { return std::nullopt; }
    void Apply(GameProgress& progress, std::string_view source) override;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;

private:
    core::Ref<ShipPrefab> ship_;
};

// A period in seconds with a card model; the two kinds differ in what they extend.
class DurationReward : public Reward {
public:
    // Takes the duration as given, without a range check.
    DurationReward(int32_t uid, ItemRarity rarity, Tarvok::Progress::RewardType type, int32_t duration,
                   std::string cardModel);

    int32_t Duration() const { return duration_; }
    std::string CardModel() const override { return _cardModel; }

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;

private:
    int32_t duration_ = 0;
    std::string _cardModel;
};

// Has a title and description but no icon, so code that draws it must handle an empty IconTexture.
class Reward_NoAds : public DurationReward {
public:
    Reward_NoAds(int32_t uid, int32_t duration, std::string cardModel);
    std::optional<LazyIcon> IconTexture() const override { return std::nullopt; }
    // A localization id, not display text; Reward::Name looks it up.
    std::optional<std::string> NameLocalString() const override { return "ads.no.title"; }
    std::optional<std::string> DescriptionLocalString() const override { return "ads.no.desc"; }
    void StackWith(const Model::Reward& other) override;
    void Apply(GameProgress& progress, std::string_view source) override;
};

class Reward_UnlimFuel : public DurationReward {
public:
    // The icon is fixed in code, since this reward has no configuration object to take one from.
    static constexpr const char* kIconTexture = "ui/unlimFuel.icon";
    static constexpr float kIconScale = 0.6f;

    Reward_UnlimFuel(int32_t uid, int32_t duration, std::string cardModel);
    std::optional<LazyIcon> IconTexture() const override { return LazyIcon{kIconTexture, kIconScale}; }
    std::optional<std::string> NameLocalString() const override { return "fuel.unlimited"; }
    std::optional<std::string> DescriptionLocalString() const override { return "fuel.unlimited.desc"; }
    // Refuses to merge with another reward by throwing.
    void StackWith(const Model::Reward& other) override;
    void Apply(GameProgress& progress, std::string_view source) override;
};

} // namespace Tarvok::Progress
