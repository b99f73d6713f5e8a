#pragma once
// A gold pack card: the amount, the pack's picture, its sale and flag marks. Gold
// is not sold here, so the card's buy button stays inactive and a tap does nothing.
#include "gui/windows/shop/FullInterractableShopItem.h"
#include "progress/store/StoreProduct.h"

namespace Tarvok::GUI::Components {

class ShopGoldItem : public FullInterractableShopItem {
public:
    ShopGoldItem(int count, Progress::LazyIcon picture, float scaleFactor, Progress::InapFlags flags,
                 float salePercent);
    ~ShopGoldItem() override;

    void TapAction() override {}
    int count() const { return _count; }

protected:
    void SetUp() override;

private:
    int _count;
    Progress::LazyIcon _picture;
    Progress::InapFlags _flags;
    float _salePercent;
};

} // namespace Tarvok::GUI::Components
