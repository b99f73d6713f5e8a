#pragma once
// The gold pack of an offer's product on a gold card. Its button shows the product's
// price and takes it as the offer windows do: a product sold for money is not for
// sale; another is paid, granted once, and then the follow-up action runs.
#include "gui/windows/shop/ShopGoldItem.h"

#include <functional>

namespace Tarvok::Progress {
class OfferProduct;
}

namespace Tarvok::GUI::Components {

class ShopGoldItemOffer : public ShopGoldItem {
public:
    ShopGoldItemOffer(Progress::OfferProduct& offerProduct, float scaleFactor,
                      std::function<void()> afterBuyAction);
    ~ShopGoldItemOffer() override;

    void Take();
    Progress::OfferProduct& offerProduct() const { return *_offerProduct; }
    // The amount shown: one draw of the product's first reward, which must be gold.
    static int ShownCount(const Progress::OfferProduct& product);

protected:
    void SetUp() override;

private:
    core::Ref<Progress::OfferProduct> _offerProduct;
    std::function<void()> _afterBuyAction;
    bool _taken = false;
};

} // namespace Tarvok::GUI::Components
