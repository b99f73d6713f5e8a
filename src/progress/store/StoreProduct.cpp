/*
 * Reads the shop's gold and uranium lots from configuration and turns them into products that can
 * be bought. Each lot is read and checked before it joins the collection, and CurrencySection then
 * wraps every lot in its product, keeping the configured order. When a purchase goes through,
 * BuyAction shows the reward and adds the currency to the player's profile.
 */
#include "progress/store/StoreProduct.h"

#include "progress/economy/RewardPrefab.h"
#include "progress/offers/OfferProduct.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {

void InappConfig::ReadCommon(const ConfigNode& node) {
    unifyId_ = node.String("unifyId");
    storeId_ = node.String("storeId");
    const int flags = node.Int("flags", 0);
    if (flags < 0 || flags > 3) node.Fail("flags", "must be 0, 1 (popular) or 2 (advantageous)");
    flags_ = static_cast<InapFlags>(flags);
}

void GoldInapConfig::Read(const ConfigNode& node) {
    ReadCommon(node);
    picture_ = IconRef{node.String("picture"), node.Float("pictureScale", 1.0f)};
    goldCount_ = node.Int("gold");
    // A lot that grants nothing is refused while loading, so the mistake is reported against its
    // own field.
    if (goldCount_ < 1) node.Fail("gold", "must be at least 1");
    salePercent_ = node.Int("sale", 0);
}

void UraniumInapConfig::Read(const ConfigNode& node) {
    ReadCommon(node);
    picture_ = IconRef{node.String("picture"), node.Float("pictureScale", 1.0f)};
    uraniumCount_ = node.Int("uranium");
    if (uraniumCount_ < 1) node.Fail("uranium", "must be at least 1");
}

core::Ref<InappCollectionData> InappCollectionData::Load(const ConfigSource& source) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath);
}

// Takes JSON that is already loaded; the file name is passed to the root node along with it.
core::Ref<InappCollectionData> InappCollectionData::FromJson(const core::Json& collection,
                                                             std::string_view file) {
    auto data = core::Make<InappCollectionData>();
    const ConfigNode root(std::string(file), "", collection);
    for (const ConfigNode& node : root.Array("gold")) {
        auto lot = core::Make<GoldInapConfig>();
        lot->Read(node);
        data->goldLots_.push_back(lot);
    }
    for (const ConfigNode& node : root.Array("uranium")) {
        auto lot = core::Make<UraniumInapConfig>();
        lot->Read(node);
        data->uraniumLots_.push_back(lot);
    }
    return data;
}

// Picks the product class from the actual type of the config. A config of none of the three types
// gives a null reference, which the caller has to check for.
core::Ref<ClientConsumableInap> ClientConsumableInap::Create(const core::Ref<InappConfig>& config) {
    if (auto gold = config.As<GoldInapConfig>()) return core::Make<GoldInap>(gold);
    if (auto uranium = config.As<UraniumInapConfig>()) return core::Make<UraniumInap>(uranium);
    if (auto offer = config.As<CustomOfferConfig>()) return core::Make<OfferProduct>(offer);
    return nullptr;
}

void GoldInap::BuyAction(GameProgress& progress) {
    // Open pop-ups are closed before the rewards are shown; in the other order the call could
    // close the reward display as well.
    progress.Presenter().CloseAllPopUps();
    progress.Presenter().ShowRewards({GoldRevardPrefab(Count(), progress.Items()).CreateReward()},
                                     IProgressPresenter::kHiddenChestModel);
    progress.Consumables().AddGold(Count(), "GoldInap");
}

void UraniumInap::BuyAction(GameProgress& progress) {
    auto* uranium =
        dynamic_cast<ItemResourse*>(progress.Inventory().Storage().GetFirstItem(ItemID::ResourceUranium));
    progress.Presenter().CloseAllPopUps();
    // The prefab is needed just for the display. Without one no reward is shown, but the count
    // below is still added.
    if (ItemResoursePrefab* prefab = progress.Items().GetResource(ResourceID::Uranium))
        progress.Presenter().ShowRewards(
            {ResourceRevardPrefab(core::Ref(prefab), Count(), ItemRarity::Rare).CreateReward()},
            IProgressPresenter::kHiddenChestModel);
    if (uranium) uranium->AddCount(Count(), "iap.purchase");
    progress.MarkAsDirty();
}

// Each product shares its lot's config object by reference, so the lots are not copied.
CurrencySection::CurrencySection(const InappCollectionData& data) {
    for (const core::Ref<GoldInapConfig>& lot : data.GoldConfig())
        goldLots_.push_back(core::Make<GoldInap>(lot));
    for (const core::Ref<UraniumInapConfig>& lot : data.UraniumConfig())
        uraniumLots_.push_back(core::Make<UraniumInap>(lot));
}

} // namespace Tarvok::Progress
