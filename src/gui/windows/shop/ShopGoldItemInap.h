#pragma once
// A gold pack of the catalogue, shown on a gold card; windows show it smaller.
#include "gui/windows/shop/ShopGoldItem.h"

#include <functional>

namespace Tarvok::GUI::Components {

class ShopGoldItemInap : public ShopGoldItem {
public:
    ShopGoldItemInap(Progress::GoldInap& goldInap, float scaleFactor, std::function<void()> afterBuyAction);
    ~ShopGoldItemInap() override;

    Progress::GoldInap& goldInap() const { return *_goldInap; }
    // What a completed purchase would run next; nothing here completes one.
    const std::function<void()>& afterBuyAction() const { return _afterBuyAction; }

private:
    core::Ref<Progress::GoldInap> _goldInap;
    std::function<void()> _afterBuyAction;
};

} // namespace Tarvok::GUI::Components
