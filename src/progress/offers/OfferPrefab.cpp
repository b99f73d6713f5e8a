/*
 * Reads offer templates from configuration and turns a template into a live offer. Read checks
 * each template as it builds it, so the rules on kinds, products and banners are enforced at load
 * and CreateOffer need not repeat them. The collection keeps the templates in file order, which
 * decides the result of a lookup when two share a uid or a name.
 */
#include "progress/offers/OfferPrefab.h"

#include "progress/offers/Offer.h"

#include <fmt/format.h>

namespace Tarvok::Progress {

core::Ref<Offer> OfferPrefab::CreateOffer() const {
    // The offer holds a reference to its template; the cast is there because Ref takes a non-const
    // pointer.
    core::Ref<OfferPrefab> self(const_cast<OfferPrefab*>(this));
    switch (kind_) {
    case OfferKind::Single:
        return core::Make<SingleRewardOffer>(self);
    case OfferKind::OneToChoose:
        return core::Make<OneToChooseRewardOffer>(self);
    case OfferKind::Bundle:
        break;
    }
    return core::Make<BundleRewardOffer>(self);
}

core::Ref<OfferPrefab> OfferPrefab::Read(const ConfigNode& node, const RewardPrefabContext& context) {
    auto prefab = core::Make<OfferPrefab>();
    prefab->_instanceHash = node.Int("uid");
    prefab->_name = node.String("name");
    prefab->_durationHours = node.Int("hours", 24);
    const std::string kind = node.String("kind");
    if (kind == "bundle")
        prefab->kind_ = OfferKind::Bundle;
    else if (kind == "single")
        prefab->kind_ = OfferKind::Single;
    else if (kind == "oneToChoose")
        prefab->kind_ = OfferKind::OneToChoose;
    else
        node.Fail("kind", "must be \"bundle\", \"single\" or \"oneToChoose\"");
    prefab->_expireMethod = ExpireMethodPrefab::Read(node.Child("expire"));
    prefab->_iconRectData = LazyIcon{node.String("icon", ""), node.Float("iconScale", 1.0f)};
    prefab->_condition = OfferConditionPrefab::Read(node.Child("condition"));
    if (node.Has("window")) prefab->_windowPrefab = ReadOfferWindow(node.Child("window"));
    if (node.Has("banner")) prefab->_bannerPrefab = ReadOfferBanner(node.Child("banner"));
    for (const ConfigNode& product : node.Array("products")) {
        auto config = core::Make<CustomOfferConfig>();
        // The product is handed the template while it is still being built, so the fields set
        // above must stay ahead of this loop.
        config->Read(product, *prefab, context);
        prefab->offers_.push_back(config);
        // Both lists grow together: entry i of offerIaps_ wraps entry i of offers_.
        prefab->offerIaps_.push_back(core::Make<OfferProduct>(config));
    }
    // Has to come before the checks below, which call front() on this list.
    if (prefab->offers_.empty()) node.Fail("products", "must hold at least one product");
    if (prefab->kind_ == OfferKind::Single && prefab->offers_.front()->RewardsPrefabs().empty())
        node.Fail("products", "a single-reward offer needs a reward");
    // Only the first product is counted: a bundle whose first product has 2 rewards is refused,
    // and so is any other kind, even with 3.
    if (prefab->_bannerPrefab && prefab->_bannerPrefab->Kind == OfferBannerKind::SetOf3 &&
        (prefab->kind_ != OfferKind::Bundle || prefab->offers_.front()->RewardsPrefabs().size() != 3))
        node.Fail("banner", "the set of three shows a bundle of exactly 3 rewards");
    return prefab;
}

core::Ref<OffersCollection> OffersCollection::Load(const ConfigSource& source,
                                                   const RewardPrefabContext& context) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath, context);
}

core::Ref<OffersCollection> OffersCollection::FromJson(const core::Json& collection, std::string_view file,
                                                       const RewardPrefabContext& context) {
    auto result = core::Make<OffersCollection>();
    const ConfigNode root(std::string(file), "", collection);
    // Nothing is caught here, so one bad template fails the whole collection.
    for (const ConfigNode& node : root.Array("offers"))
        result->offers_.push_back(OfferPrefab::Read(node, context));
    return result;
}

OfferPrefab* OffersCollection::GetOfferByID(int32_t uid) const {
    // Searched from the end: if entries 2 and 7 share a uid, entry 7 is returned. The collection
    // keeps ownership of the result.
    for (auto it = offers_.rbegin(); it != offers_.rend(); ++it)
        if ((*it)->Uid() == uid) return it->Get();
    return nullptr;
}

OfferPrefab* OffersCollection::GetByName(std::string_view name) const {
    // Searched from the front, so of two equal names the earlier wins, the reverse of the lookup
    // by uid.
    for (const core::Ref<OfferPrefab>& prefab : offers_)
        if (prefab->Name() == name) return prefab.Get();
    return nullptr;
}

} // namespace Tarvok::Progress
