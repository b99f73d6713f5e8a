/*
 * Builds the banner of exactly three rewards on the bundle banner: set-up checks the offer, then
 * adds two scrolling layers, the mark, the plus signs and two icons. The base moves one layer and
 * this class the other, each with its own offset.
 */
#include "presentation/home/offers/ShopOfferSetOf3.h"

#include "domain/progress/offers/Offer.h"
#include "presentation/home/offers/BannerParts.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

#include <stdexcept>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

ShopOfferSetOf3::~ShopOfferSetOf3() = default;

void ShopOfferSetOf3::SetUp() {
    ShopBundleBanner::SetUp();
    RequireBundleOffer();
    // Exactly three, since the layout has fixed places; the banner is removed before the throw
    // ends set-up.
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
    // Reward 0 gets no icon, so the icons start from index 1.
    _additionalReward1 = Offer().Rewards()[1];
    _additionalReward2 = Offer().Rewards()[2];
    _hScaleBack = 20.166666f;
}

void ShopOfferSetOf3::CreateComponents() {
    // Both layers use the same texture, place and scale and advance by the same time, so their
    // patterns stay aligned.
    CreateMovingBack1();
    CreateMovingBack2();
    SetMark("shop.mark.profitable");
    CreateAdditionalRewards();
}

// Its own scrolling layer, beside the bundle's.
void ShopOfferSetOf3::CreateMovingBack2() { _movingBack = MovingLayer(MovingTexture(), _hScaleBack); }

void ShopOfferSetOf3::CreateAdditionalRewards() {
    // One plus goes left of the first icon, the other between the icons at 30 and 378.
    _plus1 = CreatePlus("middle:0;center:-144;z-index:5;", "_plus1");
    _plus2 = CreatePlus("middle:0;center:208;z-index:5;", "_plus2");
    _reward1 = CreateRewardIcon(_additionalReward1, 30.0f);
    _reward2 = CreateRewardIcon(_additionalReward2, 378.0f);
}

void ShopOfferSetOf3::Update(float deltaSeconds) {
    ShopBundleBanner::Update(deltaSeconds);
    Move(_movingBack.Get(), _hOffsetBack, deltaSeconds, _hScaleBack);
}

} // namespace Tarvok::Emvironments::Base
