#pragma once
// A gold pack card: the amount, the pack's picture, its sale and flag marks, and a buy
// button that sells the card's product as its price says (ProductTake): a pack sold for
// money stays inactive as not for sale, and a tap does nothing.
#include "domain/progress/store/StoreProduct.h"
#include "presentation/windows/shop/FullInterractableShopItem.h"

#include <functional>

namespace Tarvok::GUI::Components {

class ShopGoldItem : public FullInterractableShopItem {
public:
    ShopGoldItem(Progress::ClientConsumableInap& product, int count, Progress::LazyIcon picture,
                 float scaleFactor, float salePercent, std::function<void()> afterBuyAction);
    ~ShopGoldItem() override;

    void TapAction() override {}
    int count() const { return _count; }
    // Pays and takes the product once; then the follow-up action runs.
    void Take();

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ClientConsumableInap> _product;
    std::function<void()> _afterBuyAction;
    bool _taken = false;
    int _count;
    Progress::LazyIcon _picture;
    Progress::InapFlags _flags;
    float _salePercent;
};

} // namespace Tarvok::GUI::Components
