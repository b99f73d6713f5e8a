/*
 * Describes crates and slots as configuration objects that are filled while loading and then read
 * through const getters. ChestsCollectionPrefab owns both lists, and each slot prefab also holds a
 * reference to the crate it hands out. Player state such as counts and ready times lives in the
 * ChestSlot objects that CreateSlot makes.
 */
#pragma once
// "config/chest/ChestCollection": every crate the game knows and the crate slots in
// shop order. A bought-crates slot sells its crate for stars or gold, one at a time
// or in stacks; an advert slot gives one crate after a rewarded advert and then
// waits its cooldown.
#include "core/Ref.h"
#include "domain/progress/economy/ChestConfig.h"
#include "domain/progress/root/ConfigFile.h"

#include <array>
#include <vector>

namespace Tarvok::Progress {

class ChestSlot;
class ChestsCollection;

// Holds what the slot kinds share. The concrete kinds read their own fields with Read, and
// ReadCommon must run as well, since until then the uid is 0 and the crate is empty.
class ChestSlotPrefab : public core::Object {
public:
    int32_t Uid() const { return instanceHash_; }
    // The getter has the same name as the crate type and hides it inside this class, which is why
    // the type is written with its namespace here.
    const core::Ref<Tarvok::Progress::ChestConfig>& ChestConfig() const { return _chestConfig; }
    const std::array<float, 4>& TitleColor() const { return _titleColor; }
    virtual core::Ref<ChestSlot> CreateSlot(ChestsCollection& owner) const = 0;

    void ReadCommon(const ConfigNode& node, core::Ref<Tarvok::Progress::ChestConfig> crate);

private:
    // The "uid" of the slot, unique among the slots of a loaded collection; saved slots are
    // matched by it.
    int32_t instanceHash_ = 0;
    core::Ref<Tarvok::Progress::ChestConfig> _chestConfig;
    std::array<float, 4> _titleColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// The slot whose crates pile up as a count and can be added to by Reward_Crate.
class BuyableSlotPrefab : public ChestSlotPrefab {
public:
    static constexpr int kDefaultStack = 10;

    int32_t Price() const { return price_; }
    bool IsGold() const { return isGold_; }
    int32_t BonusStack() const { return _bonusStack; }
    ItemRarity GarantRarity() const { return _garantRariry; }
    core::Ref<ChestSlot> CreateSlot(ChestsCollection& owner) const override;
    void Read(const ConfigNode& node);

private:
    int32_t price_ = 0;
    bool isGold_ = false;
    // At least 1 after Read; used when the configuration has no "stack".
    int32_t _bonusStack = kDefaultStack;
    ItemRarity _garantRariry = ItemRarity::Common;
};

// Still abstract, because it adds the cooldown but leaves CreateSlot to a derived class.
class IntervalSlotPrefab : public ChestSlotPrefab {
public:
    int32_t CooldownInterval() const { return _cooldownInterval; }
    void Read(const ConfigNode& node);

private:
    int32_t _cooldownInterval = 0;
};

class AdaSlotPrefab : public IntervalSlotPrefab {
public:
    core::Ref<ChestSlot> CreateSlot(ChestsCollection& owner) const override;
};

class ChestsCollectionPrefab : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/chest/ChestCollection";

    // {"crates":[{"uid","unifyId","name","desc","picture","model","pools":[...]}],
    //  "slots":[{"uid","kind":"buy"|"ads","crate",...}]}; throws ConfigError.
    static core::Ref<ChestsCollectionPrefab> Load(const ConfigSource& source, const ItemRegistry& items,
                                                  const ShipCollectionPrefab& ships);
    static core::Ref<ChestsCollectionPrefab> FromJson(const core::Json& collection, std::string_view file,
                                                      const ItemRegistry& items,
                                                      const ShipCollectionPrefab& ships);

    const std::vector<core::Ref<ChestSlotPrefab>>& SlotPrefabs() const { return _slotPrefabs; }
    const std::vector<core::Ref<ChestConfig>>& CratesPrefabs() const { return _cratesPrefab; }
    // Throws std::out_of_range "Unknown crate <uid>".
    ChestConfig& GetCrateData(int32_t uid) const;
    // Returns null for an unknown uid, where GetCrateData throws.
    ChestConfig* FindCrate(int32_t uid) const;

private:
    std::vector<core::Ref<ChestSlotPrefab>> _slotPrefabs;
    std::vector<core::Ref<ChestConfig>> _cratesPrefab;
};

} // namespace Tarvok::Progress
