/*
 * Lays out a bundle banner for an offer of exactly three rewards, placing plus signs and icons for
 * the second and third. SetUp runs the base set-up, checks the offer, then stores the rewards and
 * scale that the component step reads, so that order must hold.
 */
#include "home/offers/ShopOfferSetOf3.h"

#include "gui/kit/slots/RewardIcons.h"
#include "home/offers/BannerParts.h"
#include "progress/offers/Offer.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

#include <stdexcept>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

ShopOfferSetOf3::~ShopOfferSetOf3() = default;

void ShopOfferSetOf3::SetUp() {
    ShopBundleBanner::SetUp();
    RequireBundleOffer();
    // BaseInit indexes rewards 1 and 2 unchecked, so the count has to be tested first. A wrong
    // count removes the banner, already partly built by the base class, before the exception
    // leaves.
    if (Offer().Rewards().size() != 3) {
        Remove();
        throw std::invalid_argument("Offer must have 3 reward");
    }
    BaseInit();
    CreateComponents();
}

void ShopOfferSetOf3::BaseInit() {
    SetSprite(UI::Atlas::Sprite("home", "shop.crate.canvas.large"), UI::Unit(80.0f));
    Style("width:1142;height:615;opacity:0;");
    SetName("ShopCrateOffer");
    _additionalReward1 = Offer().Rewards()[1];
    _additionalReward2 = Offer().Rewards()[2];
    _hScaleBack = 20.166666f;
}

void ShopOfferSetOf3::CreateComponents() {
    CreateMovingBack1();
    CreateMovingBack2();
    SetMark("shop.mark.profitable");
    CreateAdditionalRewards();
}

// Its own scrolling layer, beside the bundle's.
void ShopOfferSetOf3::CreateMovingBack2() { _movingBack = MovingLayer(MovingTexture(), _hScaleBack); }

void ShopOfferSetOf3::CreateAdditionalRewards() {
    // The sprite sets both texture and size, and the scale of 1.2 then enlarges that size.
    auto plus = [this](const char* style, const char* name) {
        auto sign =
            UI::New<UI::TexturedRect>()
                ->SetSprite(UI::Atlas::Sprite("home", "shop.offer.plus"), UI::SpriteSetMode::textureAndSize)
                .Style(style)
                .SetName(name)
                .AppendTo(Back())
                .Ref();
        sign->SetScale(core::Vec2(1.2f));
        return sign;
    };
    // Signs and icons alternate along the row, at centre offsets -144, 30, 208 and 378; moving one
    // means checking its neighbours.
    _plus1 = plus("middle:0;center:-144;z-index:5;", "_plus1");
    _plus2 = plus("middle:0;center:208;z-index:5;", "_plus2");
    // Create may give no icon; the member then stays unassigned, while the plus sign before it
    // remains.
    if (auto icon = Common::RewardIconExtended::Create(_additionalReward1, 1.0f)) {
        icon->Top(100.0f).Center(30.0f).ZIndex(5).AppendTo(Back());
        _reward1 = icon;
    }
    if (auto icon = Common::RewardIconExtended::Create(_additionalReward2, 1.0f)) {
        icon->Top(100.0f).Center(378.0f).ZIndex(5).AppendTo(Back());
        _reward2 = icon;
    }
}

void ShopOfferSetOf3::Update(float deltaSeconds) {
    ShopBundleBanner::Update(deltaSeconds);
    Move(_movingBack.Get(), _hOffsetBack, deltaSeconds, _hScaleBack);
}

} // namespace Tarvok::Emvironments::Base
