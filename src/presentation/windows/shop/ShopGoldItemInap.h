#pragma once
// A gold pack of the catalogue, shown on a gold card; windows show it smaller.
#include "presentation/windows/shop/ShopGoldItem.h"

#include <functional>

namespace Tarvok::GUI::Components {

class ShopGoldItemInap : public ShopGoldItem {
public:
    ShopGoldItemInap(Progress::GoldInap& goldInap, float scaleFactor, std::function<void()> afterBuyAction);
    ~ShopGoldItemInap() override;

    Progress::GoldInap& goldInap() const { return *_goldInap; }

private:
    core::Ref<Progress::GoldInap> _goldInap;
};

} // namespace Tarvok::GUI::Components
