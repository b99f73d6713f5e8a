/*
 * Builds offer configurations as JSON text, reads them with the game's own offer parser and puts
 * the resulting live offer into a profile's store. Both public functions take a new number from
 * one shared counter, format their text around it and hand it to Register, which parses, creates,
 * initialises and registers in that order. The price arrives as a ready JSON fragment and is
 * pasted in as it is, so a malformed one only shows up at parsing.
 */
#include "presentation/kit/support/GameSoldOffers.h"

#include "core/json/JsonReader.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"

#include <fmt/format.h>

namespace kit_test {

namespace {

// The counter lives as long as the process, so offers made by different tests in one run get
// different numbers, from 9101 up.
int NextUid() {
    static int uid = 9100;
    return ++uid;
}

// Only the first offer of the text is used. The local handles end with this call, so the returned
// reference relies on the profile's offers section holding the offer.
Tarvok::Progress::Offer& Register(Tarvok::Progress::GameProgress& profile, const std::string& json) {
    using namespace Tarvok::Progress;
    const RewardPrefabContext context{profile.Items(), &profile.Ships(), &profile.CratesData()};
    core::Ref<OffersCollection> collection =
        OffersCollection::FromJson(core::ParseJson(json), "offers", context);
    core::Ref<Offer> offer = collection->Offers().front()->CreateOffer();
    offer->InitNew();
    profile.Store().OffersSection().RegisterOffer(offer);
    return *offer;
}

} // namespace

Tarvok::Progress::Offer& RegisterGameSoldOffer(Tarvok::Progress::GameProgress& profile,
                                               const std::string& name, const std::string& price,
                                               bool window) {
    const int uid = NextUid();
    // Doubled braces are literal ones to fmt. The reward's uid is the offer's with a 1 appended,
    // so offer 9101 has reward 91011. Equal min and max fix the amount at 7.
    return Register(
        profile,
        fmt::format(R"({{"offers": [{{"uid": {0}, "name": "{1}", "kind": "bundle",
            "condition": {{"kind": "never"}}, "expire": {{"kind": "forever"}}{2},
            "products": [{{"unifyId": "{1}", "storeId": "tarvok.{1}", {3},
            "rewards": [{{"uid": {0}1, "type": 4, "rarity": 1, "min": 7, "max": 7}}]}}]}}]}})",
                    uid, name,
                    window ? R"(, "window": {"kind": "simplePicture", "title": "offer.noviceEngineer.title"})"
                           : "",
                    price));
}

Tarvok::Progress::OneToChooseRewardOffer& RegisterGameSoldSale(Tarvok::Progress::GameProgress& profile,
                                                               const std::string& price) {
    const int uid = NextUid();
    std::string products;
    const struct {
        int gold, sale, flags;
        const char* icon;
    } packs[] = {
        {120, 30, 0, "ui/shop/gold.2"}, {320, 40, 1, "ui/shop/gold.4"}, {900, 50, 2, "ui/shop/gold.6"}};
    // Each reward's uid is the sale's number followed by the pack's index, so sale 9102 holds
    // 91020, 91021 and 91022. The comma goes before every pack but the first, which keeps the
    // array valid JSON.
    for (size_t i = 0; i < std::size(packs); ++i)
        products +=
            fmt::format(R"({}{{"unifyId": "sale.{}.{}", "storeId": "tarvok.sale.{}.{}", {}, "flags": {},
            "sale": {}, "icon": "{}", "rewards": [{{"uid": {}{}, "type": 5, "rarity": 1, "min": {}, "max": {}}}]}})",
                        i ? ", " : "", uid, i, uid, i, price, packs[i].flags, packs[i].sale, packs[i].icon,
                        uid, i, packs[i].gold, packs[i].gold);
    auto& sale = Register(profile, fmt::format(R"({{"offers": [{{"uid": {}, "name": "notEnoughGold",
        "kind": "oneToChoose", "condition": {{"kind": "other"}}, "expire": {{"kind": "timer", "hours": 24}},
        "window": {{"kind": "oneToChoose", "title": "offer.notEnoughGold.title"}}, "products": [{}]}}]}})",
                                               uid, products));
    // The cast is to a reference, so an offer of another type throws std::bad_cast here instead of
    // handing the test a null.
    return dynamic_cast<Tarvok::Progress::OneToChooseRewardOffer&>(sale);
}

} // namespace kit_test
