/*
 * Builds offer templates from configuration and turns them into live offers, windows and banners.
 * OffersCollection::Load takes the JSON to FromJson, which passes each node to OfferPrefab::Read
 * and then indexes the results by uid. Read picks the subclass from "kind", fills the shared
 * fields, then checks rules that span products, rewards and banner. That subclass later decides
 * which Offer class CreateOffer makes.
 */
#include "domain/progress/offers/OfferPrefab.h"

#include "domain/progress/offers/Offer.h"

#include <fmt/format.h>

namespace Tarvok::Progress {

// Ref<OfferPrefab> wraps a non-const template, so the cast lets this const method hand the new
// offer its own template. The other two kinds do the same.
core::Ref<Offer> OfferPrefabBundle::CreateOffer() const {
    return core::Make<BundleRewardOffer>(core::Ref<OfferPrefab>(const_cast<OfferPrefabBundle*>(this)));
}

core::Ref<Offer> OfferPrefabSingle::CreateOffer() const {
    return core::Make<SingleRewardOffer>(core::Ref<OfferPrefab>(const_cast<OfferPrefabSingle*>(this)));
}

core::Ref<Offer> OfferPrefabOneToChoose::CreateOffer() const {
    return core::Make<OneToChooseRewardOffer>(
        core::Ref<OfferPrefab>(const_cast<OfferPrefabOneToChoose*>(this)));
}

// The result is null when the template names no window, so callers test HaveWindow or the returned
// reference.
core::Ref<core::Object> OfferPrefab::CreateWindow(Offer& offer, IOfferWindows& windows) const {
    return _windowPrefab ? _windowPrefab->CreateWindow(offer, windows) : nullptr;
}

core::Ref<core::Object> OfferPrefab::CreateBanner(Offer& offer, IOfferBanners& banners) const {
    return _bannerPrefab ? _bannerPrefab->CreateBanner(offer, banners) : nullptr;
}

core::Ref<OfferPrefab> OfferPrefab::Read(const ConfigNode& node, const RewardPrefabContext& context) {
    const std::string kind = node.String("kind");
    // Stays null until a kind matches. The lines after the chain dereference it, so they rely on
    // Fail throwing for an unknown kind.
    core::Ref<OfferPrefab> prefab;
    if (kind == "bundle")
        prefab = core::Make<OfferPrefabBundle>();
    else if (kind == "single")
        prefab = core::Make<OfferPrefabSingle>();
    else if (kind == "oneToChoose")
        prefab = core::Make<OfferPrefabOneToChoose>();
    else
        node.Fail("kind", "must be \"bundle\", \"single\" or \"oneToChoose\"");
    prefab->_instanceHash = node.Int("uid");
    prefab->_name = node.String("name");
    prefab->_durationHours = node.Int("hours", 24);
    prefab->_expireMethod = ExpireMethodPrefab::Read(node.Child("expire"));
    prefab->_iconRectData = LazyIcon{node.String("icon", ""), node.Float("iconScale", 1.0f)};
    prefab->_condition = OfferConditionPrefab::Read(node.Child("condition"));
    // Window and banner are optional, and their absence leaves a null reference that HaveWindow
    // and HaveBanner report.
    if (node.Has("window")) prefab->_windowPrefab = OfferWindowPrefab::Read(node.Child("window"));
    if (node.Has("banner")) prefab->_bannerPrefab = _OfferBannerPrefab::Read(node.Child("banner"));
    for (const ConfigNode& product : node.Array("products")) {
        auto config = core::Make<CustomOfferConfig>();
        // The configuration keeps a plain pointer back to this template, which owns it through
        // _offers; a counted reference here would form a cycle.
        config->Read(product, *prefab, context);
        prefab->_offers.push_back(config);
        // Pushed in step with _offers, so the same index in both lists means the same product.
        prefab->offerIaps_.push_back(core::Make<OfferProduct>(config));
    }
    // Must come before the two checks below, which call front() on the list.
    if (prefab->_offers.empty()) node.Fail("products", "must hold at least one product");
    if (prefab.Is<OfferPrefabSingle>() && prefab->_offers.front()->RewardsPrefabs().empty())
        node.Fail("products", "a single-reward offer needs a reward");
    // Only the first product is counted, as a bundle sells that one: a "setOf3" banner over two
    // rewards fails, and so does one on a "single" offer.
    if (prefab->_bannerPrefab && prefab->_bannerPrefab->NeedsThreeRewards() &&
        (!prefab.Is<OfferPrefabBundle>() || prefab->_offers.front()->RewardsPrefabs().size() != 3))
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
    // _offers holds the references that keep the templates alive; the dictionary stores bare
    // pointers to them. With uids 7, 9, 7 the list keeps all three, while 7 finds the third.
    for (const ConfigNode& node : root.Array("offers"))
        result->_offers.push_back(OfferPrefab::Read(node, context));
    // A later template with the same uid replaces an earlier one.
    for (const core::Ref<OfferPrefab>& prefab : result->_offers)
        result->_dictionary[prefab->Uid()] = prefab.Get();
    return result;
}

OfferPrefab* OffersCollection::GetOfferByID(int32_t uid) const {
    auto found = _dictionary.find(uid);
    return found == _dictionary.end() ? nullptr : found->second;
}

// Scans in file order, so the first of two equal names wins, unlike the lookup by uid.
OfferPrefab* OffersCollection::GetByName(std::string_view name) const {
    for (const core::Ref<OfferPrefab>& prefab : _offers)
        if (prefab->Name() == name) return prefab.Get();
    return nullptr;
}

} // namespace Tarvok::Progress
