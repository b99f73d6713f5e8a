/*
 * Picks the template and collect sound for each kind of pickup and, for rewards, has the host bind
 * an icon to the new model. PickupView::InitModel calls CreateObject once the view is built, and
 * its SetPhase asks for ConsumeSound when the pickup is consumed. Templates come through the
 * manager's cache, and a null object simply leaves the view without a model.
 */
#include "presentation/battleview/pickups/PickupKinds.h"

#include "core/Log.h"
#include "domain/model/Reward.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/level/IBattleViewHost.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/pickups/FrontPickupManager.h"

#include <exception>

namespace Tarvok::Battle::FrontEnd {

namespace {
core::Ref<engine::SceneObject> Make(FrontPickupManager& manager, const std::string& path) {
    core::Ref<engine::Template> prefab = manager.Template(path);
    return prefab ? engine::Instantiate(*prefab) : nullptr;
}

Core::PickupTier TierOf(uint8_t value) { return static_cast<Core::PickupTier>(value); }
} // namespace

CoinView::CoinView(uint16_t id, uint8_t tier, FrontPickupManager& manager)
    : PickupView(id, Core::PickupType::Coin, TierOf(tier), manager) {}

core::Ref<engine::SceneObject> CoinView::CreateObject() {
    // The tier is cast unchecked from a record byte, so values without a template are turned away
    // here. Tier 2 gives "prefabs/pickups/coin_2".
    const int tier = static_cast<int>(Tier);
    if (tier < 1 || tier > 3) return nullptr;
    return Make(*_manager, "prefabs/pickups/coin_" + std::to_string(tier));
}

core::Ref<engine::AudioClip> CoinView::ConsumeSound() { return _manager->Sound("sound/starCollect_3"); }

// The low two bits of the byte hold the tier, so it lies between 0 and 3; BoosterOfParam reads the
// type from the same byte.
BoosterView::BoosterView(uint16_t id, uint8_t param, FrontPickupManager& manager)
    : PickupView(id, Core::PickupType::Booster, TierOf(param & 3), manager)
    , _booster(Core::BoosterOfParam(param)) {}

uint8_t BoosterView::Pack(BoosterType booster, Core::PickupTier tier) {
    return Core::PackBoosterParam(booster, tier);
}

// A damage booster of tier 2 gives "prefabs/pickups/Powerups/damage_2". Tier 0 and types outside
// the three cases give an empty path, which CreateObject turns into no model.
std::string BoosterView::TemplatePath(uint8_t packed) {
    const int tier = packed & 3;
    if (tier < 1) return {};
    const char* name = nullptr;
    switch (Core::BoosterOfParam(packed)) {
    case BoosterType::Damage:
        name = "damage_";
        break;
    case BoosterType::Attack:
        name = "attackTime_";
        break;
    case BoosterType::Healing:
        name = "heal_";
        break;
    default:
        return {};
    }
    return std::string("prefabs/pickups/Powerups/") + name + std::to_string(tier);
}

core::Ref<engine::SceneObject> BoosterView::CreateObject() {
    const std::string path = TemplatePath(PackedParam());
    return path.empty() ? nullptr : Make(*_manager, path);
}

// The tier is fixed at Low because the template path of a reward comes from the subclass and not
// from a tier.
RewardPickupView::RewardPickupView(uint16_t id, core::Ref<Model::Reward> reward, FrontPickupManager& manager)
    : PickupView(id, Core::PickupType::Reward, Core::PickupTier::Low, manager)
    , _reward(std::move(reward)) {}

core::Ref<engine::SceneObject> RewardPickupView::CreateObject() {
    core::Ref<engine::SceneObject> model = Make(*_manager, TemplatePath());
    if (!model) return nullptr;
    if (engine::SceneObject* icon = model->Find("icon")) {
        // A failed binding costs only the icon: the error is logged, _releaseBinding stays unset
        // and the model is still returned. On success the stored function is run by
        // PickupView::RemoveAction.
        try {
            _releaseBinding =
                _manager->Level().Host().BindRewardIcon(*_reward, *icon, RevealIconWhenLoaded());
        } catch (const std::exception& e) {
            core::Log::Error("!!! {}", e.what());
        }
    }
    return model;
}

core::Ref<engine::AudioClip> RewardPickupView::ConsumeSound() { return _manager->Sound("sound/resource"); }

} // namespace Tarvok::Battle::FrontEnd
