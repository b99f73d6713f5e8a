#pragma once
// The gold pack of an offer's product on a gold card, sold as the card sells any
// product: by its price.
#include "presentation/windows/shop/ShopGoldItem.h"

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

    Progress::OfferProduct& offerProduct() const { return *_offerProduct; }
    // The amount shown: one draw of the product's first reward, which must be gold.
    static int ShownCount(const Progress::OfferProduct& product);

private:
    core::Ref<Progress::OfferProduct> _offerProduct;
};

} // namespace Tarvok::GUI::Components
