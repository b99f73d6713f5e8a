#pragma once
// The gold choice: a purple title between gold bevels over a dimmed pop-up canvas,
// one gold pack per product whose first reward is gold, and a count-down that only
// shows when the time is over; the banner stays until its offer goes.
#include "presentation/home/offers/OfferShopBanner.h"

#include <vector>

namespace Tarvok::Emvironments::Base {

class GoldOfferBanner : public OfferShopBanner {
public:
    using OfferShopBanner::OfferShopBanner;
    ~GoldOfferBanner() override;

    // The centre of the pack of product `index`.
    static float PackCenter(int index) { return static_cast<float>((index - 1) * 335 - 12); }

    const std::vector<core::Ref<Nimbra::UI::Element>>& productItems() const { return _productItems; }
    GUI::Helpers::ExpireTimer* timer() const { return _timer.Get(); }
    Nimbra::UI::Label& titleLabel() const { return *_titleLabel; }

protected:
    void SetUp() override;

private:
    void BaseInit();
    void CreateTimer();
    void CreateTitle();
    void CreateLots();

    core::Ref<Nimbra::UI::TexturedRect> _titleBack, _titleBackBorder1, _titleBackBorder2;
    core::Ref<Nimbra::UI::Label> _titleLabel;
    core::Ref<GUI::Helpers::ExpireTimer> _timer;
    std::vector<core::Ref<Nimbra::UI::Element>> _productItems;
};

} // namespace Tarvok::Emvironments::Base
