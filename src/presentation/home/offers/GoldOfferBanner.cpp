/*
 * Adds the gold choice to the common shop banner: a count-down if the offer has a time limit, a
 * bevelled title strip, and a pack for each product that leads with gold. The timer and title hang
 * on the back made by the base set-up, while the packs hang on the banner itself. The products are
 * read once, during set-up, so the row of packs is not rebuilt here if they change later.
 */
#include "presentation/home/offers/GoldOfferBanner.h"

#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferProduct.h"
#include "domain/progress/offers/OfferTemplates.h"
#include "framework/localization/Localization.h"
#include "presentation/home/offers/BannerParts.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/shop/ShopGoldItemOffer.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Offers::Points;

GoldOfferBanner::~GoldOfferBanner() = default;

void GoldOfferBanner::SetUp() {
    // This has to come first: the steps below restyle the back that it creates and append to it.
    OfferShopBanner::SetUp();
    BaseInit();
    CreateTimer();
    CreateTitle();
    CreateLots();
}

void GoldOfferBanner::BaseInit() {
    // The banner starts fully transparent and stays unseen until something raises its opacity.
    Style("width:1190;height:700;opacity:0;");
    SetName("GoldOffer");
    Back().SetSprite(UI::Atlas::Sprite("home", "window.popup.canvas"), UI::SpriteSetMode::textureOnly);
    Back().Center(2.0f);
    Back().SetColor(core::Vec4(0.4f, 0.4f, 0.4f, 1.0f));
}

void GoldOfferBanner::CreateTimer() {
    const Progress::TimerExpired* rule = Offers::TimerPart(Offer());
    // An offer with no timer part gets no count-down, so timer() can return null and callers must
    // check it.
    if (!rule) return;
    // Built here and not with TryCreateTimer, whose timer removes the banner when it stops;
    // nothing in this method ties the two together.
    _timer = UI::New<GUI::Helpers::ExpireTimer>(true, std::nullopt,
                                                GUI::Helpers::TimerStringType::numbersOnly, 1.0f, 4.0f, 0.0f);
    _timer->TextSetting(Points(38.0f), UI::TextAlign::center, UI::TextVAlign::middle);
    _timer->Style("width:100%;height:50;top:90;").SetName("timer").AppendTo(Back());
    _timer->StartTimer(rule->ExpireTime());
    _timer->Appear();
}

void GoldOfferBanner::CreateTitle() {
    _titleBack =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("home", "title.back.purple"), UI::SpriteSetMode::textureAndSize)
            .Style("top:17;center:1;width:100%;height:70;")
            .SetName("_titleBack")
            .AppendTo(Back())
            .Ref();
    const UI::AtlasSprite bevel = UI::Atlas::Sprite("home", "bevel.gold");
    _titleBackBorder1 = UI::New<UI::TexturedRect>()
                            ->SetSprite(bevel, UI::SpriteSetMode::textureAndSize)
                            .Style("top:0;left:0;width:180;height:100%;")
                            .SetName("_titleBackBorder1")
                            .AppendTo(*_titleBack)
                            .Ref();
    // The right bevel is the left one mirrored about its left edge, which stands at
    // the strip's right end.
    _titleBackBorder2 = UI::New<UI::TexturedRect>()
                            ->SetSprite(bevel, UI::SpriteSetMode::textureAndSize)
                            .Style("top:0;right:-180;width:180;height:100%;")
                            .SetName("_titleBackBorder2")
                            .AppendTo(*_titleBack)
                            .Ref();
    // A scale of -1 in x flips the sprite sideways, and the y scale of 1 leaves its height alone.
    _titleBackBorder2->SetScale(core::Vec2(-1.0f, 1.0f));
    _titleLabel = UI::New<UI::Label>(GUI::UIParams::titleFont(), Points(46.0f), UI::TextAlign::center,
                                     UI::TextVAlign::top)
                      ->SetColorFilling(core::Vec4(1.0f), UI::FontColorFilling::solid)
                      .Style("top:8;center:0;width:100%;")
                      .SetName("#_titleLabel")
                      .AppendTo(*_titleBack)
                      .Ref();
    // Set once: this title keeps the language it was built in.
    _titleLabel->SetText(Nimbra::Common::Localization::GetString(Prefab().Title()));
}

void GoldOfferBanner::CreateLots() {
    const auto& products = Offer().OfferIapProducts();
    for (size_t i = 0; i < products.size(); ++i) {
        const auto& rewards = products[i]->Config().Rewards();
        // The emptiness test must stand before front(), which is undefined on an empty list. Only
        // the first reward decides: a product with gold in second place gets no pack.
        if (rewards.empty() || !dynamic_cast<Progress::Reward_Gold*>(rewards.front().Get())) continue;
        auto pack = UI::New<GUI::Components::ShopGoldItemOffer>(*products[i], 0.91f, nullptr);
        // The place follows the product's index and not the number of packs made so far, so a
        // skipped product leaves a gap. Indices 0, 1 and 2 give centres -347, -12 and 323.
        const int center = static_cast<int>(PackCenter(static_cast<int>(i)));
        // The pack's z-index of 10 puts it in front of the back, which the base class sets to 5.
        pack->Style("top:175;center:" + std::to_string(center) + ";z-index:10;").AppendTo(*this);
        pack->Appear();
        // Holds only the packs that were made, so after a skipped product an index here no longer
        // matches the product's index.
        _productItems.push_back(pack);
    }
}

} // namespace Tarvok::Emvironments::Base
