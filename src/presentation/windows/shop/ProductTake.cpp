/*
 * Charges for a store product and grants it, and writes its price on two kinds of button. Take
 * switches on the price kind: free, gold and stars products are settled and granted within the
 * call, an advert grants from its callback, and money is refused. Both ShowPrice overloads follow
 * the same kinds, so a new price kind needs a case in all three switches.
 */
#include "presentation/windows/shop/ProductTake.h"

#include "core/Log.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace {

constexpr const char* kNotForSale = "shop.gold.unavailable";

std::string SpendTarget(const Progress::ClientConsumableInap& product) {
    return "store." + product.UnifyName();
}

// Shared by the immediate and the advert path. The product is applied before the follow-up runs,
// so the follow-up can already read the new state; an empty one is skipped.
void Grant(const core::Ref<Progress::ClientConsumableInap>& product, const std::function<void()>& granted) {
    product->BuyAction(Progress::Game::State());
    if (granted) granted();
}

} // namespace

bool ProductTake::Take(Progress::ClientConsumableInap& taken, std::function<void()> granted) {
    if (!Progress::Game::HasState()) return false;
    // A counted reference that the advert callback copies, so the product is still there when the
    // video ends.
    core::Ref<Progress::ClientConsumableInap> product(&taken);
    const Progress::StorePrice& price = product->Price();
    Progress::Consumables& wallet = Progress::Game::State().Consumables();
    switch (price.kind) {
    case Progress::PriceKind::Money:
        core::Log::Message("'{}' is sold for money: not granted", product->UnifyName());
        return false;
    case Progress::PriceKind::Free:
        break;
    case Progress::PriceKind::Gold:
        if (GoldNotEnoughWindowOffer::CheckAndCreate(price.amount)) return false;
        wallet.ReduceGold(price.amount, SpendTarget(*product));
        break;
    case Progress::PriceKind::Stars:
        // The balance may equal the price: 50 stars buy a product costing 50, while 49 return
        // false with nothing spent.
        if (wallet.Stars().Value() < price.amount) return false;
        wallet.ReduceStars(price.amount, SpendTarget(*product));
        break;
    case Progress::PriceKind::Advert: {
        using Nimbra::Advertisement::AdsProvider;
        if (!AdsProvider::HasActive()) return false;
        AdsProvider::active().Rewarded().Start(
            [product, granted](Nimbra::Advertisement::VideoViewResult result) {
                // The video may end long after Take has returned, so the game state is checked
                // again; any result but Complited grants nothing.
                if (result == Nimbra::Advertisement::VideoViewResult::Complited && Progress::Game::HasState())
                    Grant(product, granted);
            },
            kAdvertPlacement);
        // False here means not granted by this call; the callback does the granting.
        return false;
    }
    }
    // Reached by free, gold and stars products, with any cost already deducted.
    Grant(product, granted);
    return true;
}

void ProductTake::ShowPrice(BuyButton& button, const Progress::ClientConsumableInap& product) {
    const Progress::StorePrice& price = product.Price();
    switch (price.kind) {
    case Progress::PriceKind::Money:
        button.SetPrice(BuyButtonIconType::none, "");
        button.priceLabel().SetTextByID(kNotForSale);
        // Returning right after this skips the SetActive(true, false) at the end, which would make
        // the button live again.
        button.SetActive(false, false);
        return;
    case Progress::PriceKind::Gold:
        button.SetPrice(BuyButtonIconType::coin, std::to_string(price.amount));
        break;
    case Progress::PriceKind::Stars:
        button.SetPrice(BuyButtonIconType::star, std::to_string(price.amount));
        break;
    case Progress::PriceKind::Advert:
        button.SetPrice(BuyButtonIconType::none, "");
        button.priceLabel().SetTextByID("offer.price.advert");
        break;
    case Progress::PriceKind::Free:
        button.SetPrice(BuyButtonIconType::none, "");
        button.priceLabel().SetTextByID("offer.take");
        break;
    }
    // Turns the button on again in case it showed a money product before.
    button.SetActive(true, false);
}

void ProductTake::ShowPrice(LabelButton& button, const Progress::ClientConsumableInap& product) {
    const Progress::StorePrice& price = product.Price();
    Nimbra::UI::Label& label = button.label();
    switch (price.kind) {
    case Progress::PriceKind::Money:
        label.SetTextByID(kNotForSale);
        button.SetActive(false, false);
        return;
    case Progress::PriceKind::Gold:
        label.SetFormatedTextByID("offer.price.gold", nullptr, {price.amount});
        break;
    case Progress::PriceKind::Stars:
        label.SetFormatedTextByID("offer.price.stars", nullptr, {price.amount});
        break;
    case Progress::PriceKind::Advert:
        label.SetTextByID("offer.price.advert");
        break;
    case Progress::PriceKind::Free:
        label.SetTextByID("offer.take");
        break;
    }
    button.SetActive(true, false);
}

} // namespace Tarvok::GUI::Components
