/*
 * Turns the bundle banner into the lead one: set-up checks the offer, restyles the strips the base
 * has made, then adds its pattern, mark, rewards, timer and times-left line. It keeps a scrolling
 * layer and offset of its own, separate from the base's private ones, and moves them after the
 * base update.
 */
#include "presentation/home/offers/ShopOfferRLead.h"

#include "domain/progress/offers/Offer.h"
#include "presentation/home/offers/BannerParts.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <stdexcept>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Offers::Points;
using Offers::Rgb;

ShopOfferRLead::~ShopOfferRLead() = default;

void ShopOfferRLead::SetUp() {
    ShopBundleBanner::SetUp();
    RequireBundleOffer();
    // BaseInit reads rewards 0 and 1, so fewer than two must stop here. Remove precedes the throw
    // because nothing after it would run, and the banner must not stay in the shop.
    if (Offer().Rewards().size() < 2) {
        Remove();
        throw std::invalid_argument("Offer must have 2 rewards or more");
    }
    BaseInit();
    CreateComponents();
}

void ShopOfferRLead::BaseInit() {
    SetSprite(UI::Atlas::Sprite("home", "shop.crate.canvas.large"), UI::Unit(80.0f));
    // Zero opacity keeps the banner hidden until Appear.
    Style("width:1142;height:615;opacity:0;");
    SetName("ShopOfferRLead");
    _additionalReward1 = Offer().Rewards()[0];
    _additionalReward2 = Offer().Rewards()[1];
    _hScaleBack = 6.05f;
    Back().SetSprite(UI::Atlas::Sprite("home", "offer.rlead.back"), UI::SpriteSetMode::textureOnly);
    Back().Style("padding:25;");
    const core::Vec4 upper = Rgb(0.1686f, 0.0824f, 0.0392f), lower = Rgb(0.1569f, 0.102f, 0.0588f);
    // Replaces the strip's colours, two corners of each, so it has to follow the base set-up that
    // creates the strip.
    _bottomStrip->VertexPaint(std::array<core::Vec4, 4>{upper, upper, lower, lower});
}

void ShopOfferRLead::CreateComponents() {
    const core::Vec4 white(1.0f);
    _titleBack->ZIndex(10).Top(0.0f);
    // White corners take the place of the strip's dark paint, so that the sprite set next is not
    // tinted.
    _titleBack->VertexPaint(std::array<core::Vec4, 4>{white, white, white, white});
    _titleBack->SetSprite(UI::Atlas::Sprite("home", "offer.rlead.title.back"),
                          UI::SpriteSetMode::textureAndSize);
    _titleLabel->Top(25.0f);
    // Both borders get the same sprite and the same top as the label, 25.
    for (UI::TexturedRect* border : {_titleBackBorder1.Get(), _titleBackBorder2.Get()}) {
        border->VertexPaint(std::array<core::Vec4, 4>{white, white, white, white});
        border->SetSprite(UI::Atlas::Sprite("home", "offer.rlead.title.borders"),
                          UI::SpriteSetMode::textureAndSize);
        border->Top(25.0f);
    }
    CreateMovingBack2();
    SetMark("shop.mark.profitable");
    CreateAdditionalRewards();
    // Stays null for an offer whose expiry has no timer part, so timer() may return null.
    _timer = TryCreateTimer(*_bottomStrip, "width:380;height:100;left:0;");
    _buysLeftLabel = CreateLeftCount(28.0f, "width:400;bottom:160;left:15;");
}

// Its own scrolling layer, beside the bundle's.
void ShopOfferRLead::CreateMovingBack2() { _movingBack = MovingLayer(MovingTexture(), _ownScale); }

void ShopOfferRLead::CreateAdditionalRewards() {
    // The plus stands about midway between the icons: centres 30 and 378 have their middle at 204.
    _plus1 = CreatePlus("middle:0;center:206;z-index:5;", "_plus1");
    _reward1 = CreateRewardIcon(_additionalReward1, 30.0f);
    _reward2 = CreateRewardIcon(_additionalReward2, 378.0f);
}

// The base has no layer of its own here, as CreateMovingBack1 is not called; this class's layer is
// moved by the second line.
void ShopOfferRLead::Update(float deltaSeconds) {
    ShopBundleBanner::Update(deltaSeconds);
    Move(_movingBack.Get(), _hOffsetBack, deltaSeconds, _ownScale);
}

} // namespace Tarvok::Emvironments::Base
