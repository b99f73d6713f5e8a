#pragma once
// The shop's crates tab: three small crate cards in a row and a large one below,
// each selling the crates of one bought-crates slot. A purchase only raises the
// slot's count; the crates are opened in the storage.
#include "presentation/home/shop/ShopSubsection.h"

#include <vector>

namespace Tarvok::GUI::Helpers {
class TitleLine;
}
namespace Tarvok::Progress {
class ChestsCollection;
}

namespace Tarvok::Emvironments::Base {

class SmallCrateItem;
class ShopCrateOffer;

class ShopCrates : public Nimbra::UI::Chain<ShopCrates, ShopSubsection> {
public:
    // The slot list's entries the cards sell, small cards left to right, then the large one.
    static constexpr int kSmallSlots[3] = {1, 4, 2};
    static constexpr int kOfferSlot = 3;
    static constexpr float kStaggerSeconds = 0.05f;

    ShopCrates();
    ~ShopCrates() override;

    std::string SubsectionName() const override { return "Shop.Crates"; }
    std::string ShopId() const override { return "store_crates"; }
    void Appear() override;

    const std::vector<core::Ref<SmallCrateItem>>& crates() const { return _crates; }
    ShopCrateOffer* crateOffer() const { return _crateOffer.Get(); }

protected:
    void SetUp() override;

private:
    core::Ref<GUI::Helpers::TitleLine> _title;
    std::vector<core::Ref<SmallCrateItem>> _crates;
    core::Ref<ShopCrateOffer> _crateOffer;
};

} // namespace Tarvok::Emvironments::Base
