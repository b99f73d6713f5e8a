/*
 * Declares the card classes that RewardCard::Create chooses from. RewardCardOf sits between
 * RewardCard and the concrete cards and keeps the reward under its real type, so a SetUp override
 * reads kind-specific values without casting. Equipment adds one more level: weapon, armor and
 * drone cards derive from EquipmentRewardCad and bring the template that their main value is
 * computed from.
 */
#pragma once
// The reward card of each kind of reward: counts for amounts, a duration for timed
// rewards, and for equipment the category icon, tier stars, level and main value.
#include "presentation/windows/rewards/RewardCard.h"

namespace Tarvok::Progress {
class Reward_UnlimFuel;
class Reward_NoAds;
class Reward_Stars;
class Reward_Resources;
class Reward_Equipment;
class Reward_Booster;
class Reward_Gold;
class Reward_Plane;
class Reward_Crate;
class ItemWeaponPrefab;
class ItemArmorPrefab;
class ItemDroneBayPrefab;
class ItemBoosterPrefab;
} // namespace Tarvok::Progress

namespace Tarvok::GUI::Components {

template <class TReward>
class RewardCardOf : public RewardCard {
public:
    // The base gets a copy and the member takes the argument by move. Bases are initialized before
    // members, so the copy is made before the move empties the argument.
    RewardCardOf(core::Ref<TReward> reward, int layer)
        : RewardCard(reward, layer)
        , _reward(std::move(reward)) {}

protected:
    // The same object that reward() of the base returns, but under its own type.
    const TReward& Reward() const { return *_reward; }

private:
    // A second owner beside the base's reward_; both point at one object.
    core::Ref<TReward> _reward;
};

class UnlimFuelRewardCard : public RewardCardOf<Progress::Reward_UnlimFuel> {
public:
    using RewardCardOf::RewardCardOf;

protected:
    void SetUp() override;
};

class NoAdsRewardCard : public RewardCardOf<Progress::Reward_NoAds> {
public:
    using RewardCardOf::RewardCardOf;

protected:
    void SetUp() override;
};

class StarsRewardCard : public RewardCardOf<Progress::Reward_Stars> {
public:
    using RewardCardOf::RewardCardOf;

protected:
    void SetUp() override;
};

class ResourceRewardCad : public RewardCardOf<Progress::Reward_Resources> {
public:
    using RewardCardOf::RewardCardOf;

protected:
    void SetUp() override;
};

class GoldRewardCard : public RewardCardOf<Progress::Reward_Gold> {
public:
    using RewardCardOf::RewardCardOf;

protected:
    void SetUp() override;
};

// Has no SetUp of its own, so it shows the common face and its description label gets no text.
class PlaneRewardCard : public RewardCardOf<Progress::Reward_Plane> {
public:
    using RewardCardOf::RewardCardOf;
};

class CrateRewardCard : public RewardCardOf<Progress::Reward_Crate> {
public:
    using RewardCardOf::RewardCardOf;

protected:
    void SetUp() override;
};

class BoosterRewardCad : public RewardCardOf<Progress::Reward_Booster> {
public:
    // The template may be empty when the id names no booster.
    BoosterRewardCad(core::Ref<Progress::Reward_Booster> reward, Progress::ItemBoosterPrefab* prefab,
                     int layer)
        : RewardCardOf(std::move(reward), layer)
        , _prefab(prefab) {}

protected:
    void SetUp() override;

private:
    // Create passes the result of its cast unchecked, so code that reads this has to allow for
    // null.
    Progress::ItemBoosterPrefab* _prefab;
};

class EquipmentRewardCad : public RewardCardOf<Progress::Reward_Equipment> {
public:
    using RewardCardOf::RewardCardOf;

    // Valid only once SetUp has created the label; until then the Ref is empty.
    Nimbra::UI::Label& levelValue() const { return *_levelValue; }

protected:
    void SetUp() override;
    // The main value with its icon and caption; an empty sprite skips the value.
    void AddValue(int value, const Nimbra::UI::AtlasSprite* sprite, bool square,
                  const std::string& captionKey);
    static std::string DamageSprite(int damageType);

private:
    core::Ref<Nimbra::UI::Label> _levelValue, _levelLabel;
};

// SetUp reads the template without a null check and relies on Create building this card only for a
// successful cast.
class WeaponRewardCad : public EquipmentRewardCad {
public:
    WeaponRewardCad(core::Ref<Progress::Reward_Equipment> reward, Progress::ItemWeaponPrefab* prefab,
                    int layer)
        : EquipmentRewardCad(std::move(reward), layer)
        , _prefab(prefab) {}

protected:
    void SetUp() override;

private:
    // A plain pointer that does not own the template, which has to live at least until SetUp has
    // read it.
    Progress::ItemWeaponPrefab* _prefab;
};

class ArmorRewardCad : public EquipmentRewardCad {
public:
    ArmorRewardCad(core::Ref<Progress::Reward_Equipment> reward, Progress::ItemArmorPrefab* prefab, int layer)
        : EquipmentRewardCad(std::move(reward), layer)
        , _prefab(prefab) {}

protected:
    void SetUp() override;

private:
    Progress::ItemArmorPrefab* _prefab;
};

class DroneRewardCad : public EquipmentRewardCad {
public:
    DroneRewardCad(core::Ref<Progress::Reward_Equipment> reward, Progress::ItemDroneBayPrefab* prefab,
                   int layer)
        : EquipmentRewardCad(std::move(reward), layer)
        , _prefab(prefab) {}

protected:
    void SetUp() override;

private:
    // Held as the general drone bay type; SetUp casts it further to learn whether the bay has
    // damage to show.
    Progress::ItemDroneBayPrefab* _prefab;
};

} // namespace Tarvok::GUI::Components
