#pragma once
// A uranium pack sold for gold. A tap passes the gold gate; when the gold covers
// the price the uranium goes into the storage, the gold is spent, open pop-ups
// close and the reward window shows the uranium that was granted.
#include "domain/progress/store/StoreProduct.h"
#include "presentation/windows/shop/FullInterractableShopItem.h"

namespace Tarvok::GUI::Components {

class ShopUranItem : public FullInterractableShopItem {
public:
    static constexpr const char* kAddSource = "shop.conversion";
    static constexpr const char* kSpendTarget = "Shop.Uranium";

    ShopUranItem(int count, int price, Progress::LazyIcon picture, Progress::InapFlags flags, int sale);
    ~ShopUranItem() override;

    void TapAction() override;
    int count() const { return _count; }
    int price() const { return _price; }

protected:
    void SetUp() override;

private:
    int _count;
    int _price;
    int _sale;
    Progress::LazyIcon _picture;
    Progress::InapFlags _flags;
};

} // namespace Tarvok::GUI::Components
