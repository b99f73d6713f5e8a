/*
 * Reads the shop's lots from configuration and grants what they sell. InappCollectionData turns
 * the collection's JSON into configuration objects, checking prices, flags and counts as it goes,
 * and CurrencySection wraps each of them in a product. The factories make the same products from a
 * single configuration, choosing by its concrete type. A product copies its ids, flags and price
 * when it is built, so a configuration must be fully read before it is handed over.
 */
#include "domain/progress/store/StoreProduct.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/offers/OfferProduct.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/root/IProgressPresenter.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Tarvok::Progress {

namespace {

// "price": "money" (also when missing), "gold" or "stars" with a "cost" of at least 1,
// "advert" or "free".
StorePrice ReadPrice(const ConfigNode& node) {
    // The names are matched exactly, including case.
    static constexpr std::pair<std::string_view, PriceKind> kKinds[] = {{"money", PriceKind::Money},
                                                                        {"gold", PriceKind::Gold},
                                                                        {"stars", PriceKind::Stars},
                                                                        {"advert", PriceKind::Advert},
                                                                        {"free", PriceKind::Free}};
    const std::string name = node.String("price", "money");
    StorePrice price;
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const auto& known) { return known.first == name; });
    // Fail must not return here, since the next line reads through kind, which is then the end of
    // the table.
    if (kind == std::end(kKinds)) node.Fail("price", "must be money, gold, stars, advert or free");
    price.kind = kind->second;
    // {"price": "gold", "cost": 50} gives Gold with amount 50; for the other kinds the amount
    // stays 0.
    if (price.kind == PriceKind::Gold || price.kind == PriceKind::Stars) {
        price.amount = node.Int("cost");
        if (price.amount < 1) node.Fail("cost", "must be at least 1");
    } else if (node.Has("cost")) {
        // An entry with a cost but no price also ends here, because a missing price reads as
        // money.
        node.Fail("cost", "only a price in gold or stars has a cost");
    }
    return price;
}

} // namespace

// Each lot's Read calls this first; the product's constructor later takes its ids, flags and price
// from these fields.
void InappConfig::ReadCommon(const ConfigNode& node) {
    _unifyId = node.String("unifyId");
    _storeIDs.id = node.String("storeId");
    // The flags are bits, so 3 carries both marks, popular and advantageous.
    const int flags = node.Int("flags", 0);
    if (flags < 0 || flags > 3) node.Fail("flags", "must be 0, 1 (popular) or 2 (advantageous)");
    _flags = static_cast<InapFlags>(flags);
    _price = ReadPrice(node);
}

void GoldInapConfig::Read(const ConfigNode& node) {
    ReadCommon(node);
    _picture = LazyIcon{node.String("picture"), node.Float("pictureScale", 1.0f)};
    _goldCount = node.Int("gold");
    // A pack has to grant something, so a count of 0 is refused at load and not at purchase.
    if (_goldCount < 1) node.Fail("gold", "must be at least 1");
    _salePercent = node.Int("sale", 0);
}

void UraniumInapConfig::Read(const ConfigNode& node) {
    ReadCommon(node);
    _picture = LazyIcon{node.String("picture"), node.Float("pictureScale", 1.0f)};
    _uraniumCount = node.Int("uranium");
    if (_uraniumCount < 1) node.Fail("uranium", "must be at least 1");
}

// The path serves twice: to find the collection and to name it in the messages of failed checks.
core::Ref<InappCollectionData> InappCollectionData::Load(const ConfigSource& source) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath);
}

// Lots are appended in array order, and a lot joins its list only after Read has accepted it.
core::Ref<InappCollectionData> InappCollectionData::FromJson(const core::Json& collection,
                                                             std::string_view file) {
    auto data = core::Make<InappCollectionData>();
    const ConfigNode root(std::string(file), "", collection);
    for (const ConfigNode& node : root.Array("gold")) {
        auto lot = core::Make<GoldInapConfig>();
        lot->Read(node);
        data->_goldLots.push_back(lot);
    }
    for (const ConfigNode& node : root.Array("uranium")) {
        auto lot = core::Make<UraniumInapConfig>();
        lot->Read(node);
        data->_uraniumLots.push_back(lot);
    }
    return data;
}

// Picks the product by the configuration's concrete type; the caller must handle a null result.
core::Ref<ClientConsumableInap> ClientConsumableInap::Create(const core::Ref<InappConfig>& config) {
    if (auto gold = config.As<GoldInapConfig>()) return core::Make<GoldInap>(gold);
    if (auto uranium = config.As<UraniumInapConfig>()) return core::Make<UraniumInap>(uranium);
    if (auto offer = config.As<CustomOfferConfig>()) return core::Make<OfferProduct>(offer);
    return nullptr;
}

// Only configurations derived from ClientConsumableInapConfig get through, so an offer's
// configuration must derive from it as well to become a product here.
core::Ref<ClientConsumableInap> InapFactory::Create(const core::Ref<InappConfig>& config) {
    if (auto consumable = config.As<ClientConsumableInapConfig>())
        return ClientConsumableInap::Create(consumable);
    return nullptr;
}

// The price is already settled by the caller. The reward built for the presenter and the credit
// both use Count(), so the shown amount and the added amount agree.
void GoldInap::BuyAction(GameProgress& progress) {
    progress.Presenter().CloseAllPopUps();
    progress.Presenter().ShowRewards({GoldRevardPrefab(Count(), progress.Items()).CreateReward()},
                                     CustomChestData());
    progress.Consumables().AddGold(Count(), "GoldInap");
}

void UraniumInap::BuyAction(GameProgress& progress) {
    // The cast gives null when there is no first uranium item or it is of another type, hence the
    // check before AddCount. The display depends on the prefab alone, so the two are guarded
    // separately.
    auto* uranium =
        dynamic_cast<ItemResourse*>(progress.Inventory().Storage().GetFirstItem(ItemID::ResourceUranium));
    progress.Presenter().CloseAllPopUps();
    if (ItemResoursePrefab* prefab = progress.Items().GetResource(ResourceID::Uranium))
        progress.Presenter().ShowRewards(
            {ResourceRevardPrefab(core::Ref(prefab), Count(), ItemRarity::Rare).CreateReward()},
            CustomChestData());
    if (uranium) uranium->AddCount(Count(), "iap.purchase");
    progress.MarkAsDirty();
}

// Keeps the collection's order. Each product holds its own Ref to its configuration, and the
// section keeps no reference to the collection itself.
CurrencySection::CurrencySection(const InappCollectionData& data) {
    for (const core::Ref<GoldInapConfig>& lot : data.GoldConfig())
        _goldLots.push_back(core::Make<GoldInap>(lot));
    for (const core::Ref<UraniumInapConfig>& lot : data.UraniumConfig())
        _uraniumLots.push_back(core::Make<UraniumInap>(lot));
}

} // namespace Tarvok::Progress
