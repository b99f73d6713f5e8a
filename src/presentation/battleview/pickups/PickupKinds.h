#pragma once
// The kinds of pickup shown: coins of three tiers, boosters by type and tier, and
// reward pickups (resources and crates) whose icon the screens bind.
#include "domain/simulation/core/ViewContract.h"
#include "presentation/battleview/pickups/PickupView.h"

#include <array>

namespace Tarvok::Model {
class Reward;
}

namespace Tarvok::Battle::FrontEnd {

using Core::BoosterType;

class CoinView : public PickupView {
public:
    static constexpr float kPitchSpread = 0.06f;
    CoinView(uint16_t id, uint8_t tier, FrontPickupManager& manager);

protected:
    core::Ref<engine::SceneObject> CreateObject() override;
    core::Ref<engine::AudioClip> ConsumeSound() override;
    float PitchSpread() const override { return kPitchSpread; }
};

class BoosterView : public PickupView {
public:
    BoosterView(uint16_t id, uint8_t param, FrontPickupManager& manager);
    static uint8_t Pack(BoosterType booster, Core::PickupTier tier);
    // The template path of a packed entry, empty where there is none.
    static std::string TemplatePath(uint8_t packed);
    uint8_t PackedParam() const override { return Pack(_booster, Tier); }

protected:
    core::Ref<engine::SceneObject> CreateObject() override;

private:
    BoosterType _booster;
};

// A reward flying to the player: its template carries an "icon" object that shows
// the reward's picture once that has loaded.
class RewardPickupView : public PickupView {
protected:
    RewardPickupView(uint16_t id, core::Ref<Model::Reward> reward, FrontPickupManager& manager);

    core::Ref<engine::SceneObject> CreateObject() override;
    core::Ref<engine::AudioClip> ConsumeSound() override;
    virtual std::string TemplatePath() const = 0;
    // Whether the "icon" object is hidden until its picture is there.
    virtual bool RevealIconWhenLoaded() const { return false; }

    core::Ref<Model::Reward> _reward;
};

// Resources: the resource's own icon on a small canister.
class ResourceRewardPickupView : public RewardPickupView {
public:
    ResourceRewardPickupView(uint16_t id, core::Ref<Model::Reward> reward, FrontPickupManager& manager)
        : RewardPickupView(id, std::move(reward), manager) {}

protected:
    std::string TemplatePath() const override { return "prefabs/pickups/Resources/resources_t1"; }
};

// A crate: its picture appears on the crate once loaded.
class CrateRewardPickupView : public RewardPickupView {
public:
    CrateRewardPickupView(uint16_t id, core::Ref<Model::Reward> reward, FrontPickupManager& manager)
        : RewardPickupView(id, std::move(reward), manager) {}

protected:
    std::string TemplatePath() const override { return "prefabs/pickups/Crates/pickup.crate"; }
    bool RevealIconWhenLoaded() const override { return true; }
};

} // namespace Tarvok::Battle::FrontEnd
