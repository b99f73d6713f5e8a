#pragma once
// The one way a shown store product is taken. Its price is paid the way the product
// names: gold through the not-enough-gold gate, stars when the wallet holds them, a
// rewarded advert watched to its end, or nothing for a free one; only then is it
// granted. A product sold for money is never granted: there is no payment service,
// and its card or window shows it as not for sale.
#include "domain/progress/store/StoreProduct.h"

#include <functional>
#include <string>

namespace Tarvok::GUI::Components {

class BuyButton;
class LabelButton;

struct ProductTake {
    static constexpr const char* kAdvertPlacement = "Store.Product";

    static bool Takeable(const Progress::ClientConsumableInap& product) {
        return !product.Price().SoldForMoney();
    }
    // Pays and grants; `granted` runs once the product was granted, now or after the
    // advert. False when nothing was granted now (sold for money, too little stars or
    // gold, an advert not yet over or not available).
    static bool Take(Progress::ClientConsumableInap& product, std::function<void()> granted = nullptr);
    // What a take button says: the price of the product, or that it is not for sale
    // (the button then takes no taps).
    static void ShowPrice(BuyButton& button, const Progress::ClientConsumableInap& product);
    static void ShowPrice(LabelButton& button, const Progress::ClientConsumableInap& product);
};

} // namespace Tarvok::GUI::Components
