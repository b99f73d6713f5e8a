#pragma once
// The kinds of pickup shown: coins of three tiers, boosters by type and tier, and
// reward pickups (resources and crates) whose icon the screens bind.
#include "battle/view/pickups/PickupView.h"

#include <array>

namespace Tarvok::Model {
class Reward;
}

namespace Tarvok::Battle::FrontEnd {

enum class BoosterType : uint8_t { Damage = 1, Attack = 2, MaxHP = 3, Healing = 4, Money = 5 };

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

class RewardPickupView : public PickupView {
public:
    RewardPickupView(uint16_t id, core::Ref<Model::Reward> reward, std::string templatePath,
                     FrontPickupManager& manager);

protected:
    core::Ref<engine::SceneObject> CreateObject() override;
    core::Ref<engine::AudioClip> ConsumeSound() override;

private:
    core::Ref<Model::Reward> _reward;
    std::string _templatePath;
};

} // namespace Tarvok::Battle::FrontEnd
