/*
 * Declares a tab that identifies itself to its base through two overrides, one naming the screen
 * and one the shop. SetUp fills the handles to the scroll and the two blocks, and the accessors
 * dereference them, so they may be called only after it.
 */
#pragma once
// The shop's resources tab: the uranium packs above the gold packs, in one
// vertical scroll.
#include "presentation/home/shop/ShopSubsection.h"

namespace Nimbra::UI {
class ScrollingZoneVertical;
}
namespace Tarvok::Progress {
class StoreState;
}

namespace Tarvok::Emvironments::Base {

class ShopGoldBlock;
class ShopUranBlock;

class ShopResources : public Nimbra::UI::Chain<ShopResources, ShopSubsection> {
public:
    static constexpr float kMaxScrollPoints = 2300.0f;

    explicit ShopResources(Progress::StoreState& storeState);
    ~ShopResources() override;

    std::string SubsectionName() const override { return "Shop.Shop"; }
    // Being non-empty, this id makes the base's ShowAction raise a ShopOpened event.
    std::string ShopId() const override { return "store_gold"; }
    void Appear() override;
    void SendShowEvents() {}

    ShopGoldBlock& goldBlock() const { return *_goldBlock.Get(); }
    ShopUranBlock& uranBlock() const { return *_uranBlock.Get(); }
    Nimbra::UI::ScrollingZoneVertical& scrollingZone() const { return *_scrollingZone.Get(); }

protected:
    void SetUp() override;

private:
    // Held by reference, so the store state must outlive the tab.
    Progress::StoreState& _storeState;
    core::Ref<ShopGoldBlock> _goldBlock;
    core::Ref<ShopUranBlock> _uranBlock;
    core::Ref<Nimbra::UI::ScrollingZoneVertical> _scrollingZone;
};

} // namespace Tarvok::Emvironments::Base
