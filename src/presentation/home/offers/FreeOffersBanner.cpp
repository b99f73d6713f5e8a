/*
 * Assembles the free offers banner as a tree: a background on the panel, with the title strip, the
 * main icon and the button holder on that background. SetUp looks up the advert offers first,
 * since the go-to button is made only when they are there. Appear then starts the entrance of the
 * banner and of the button, if there is one.
 */
#include "presentation/home/offers/FreeOffersBanner.h"

#include "domain/progress/economy/Reward.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/home/offers/BannerParts.h"
#include "presentation/home/offers/GoToOffersButton.h"
#include "presentation/home/offers/OfferShopBanner.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Offers::Points;
using Offers::Rgb;

FreeOffersBanner::FreeOffersBanner()
    : Panel(Points(50.0f)) {}

FreeOffersBanner::~FreeOffersBanner() = default;

void FreeOffersBanner::SetUp() {
    Panel::SetUp();
    // Stays null when no game state exists. It has to be settled before CreateElements, which
    // decides by it whether to make the button.
    if (Progress::Game::HasState()) _adsOffers = &Progress::Game::State().Store().AdsOffers();
    BaseInit();
    CreateElements();
}

void FreeOffersBanner::BaseInit() {
    SetSprite(UI::Atlas::Sprite("home", "shop.crate.canvas.large.2"), UI::Unit(30.0f));
    SetName("FreeOffersBanner");
    Style("width:1142;height:450;");
}

void FreeOffersBanner::CreateElements() {
    // Made first because the title strip, the icon and the button holder are all appended to it
    // and are placed relative to it.
    _background =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("home", "offers.free.back"), UI::SpriteSetMode::textureAndSize)
            .Style("size:100%;middle:0;center:0;padding:5;")
            .SetName("_background")
            .AppendTo(*this)
            .Ref();
    // The strip is painted and not a sprite, with a z-index of 5 to lift it over the main icon,
    // which sets none.
    _titleBack = Offers::PaintedRect(Rgb(0.4157f, 0.1216f, 0.5333f), Rgb(0.4118f, 0.2431f, 0.6706f));
    _titleBack->Style("top:17;center:1;width:100%;height:70;z-index:5;")
        .SetName("_titleBack")
        .AppendTo(*_background);
    _titleLabel = UI::New<UI::Label>(GUI::UIParams::titleFont(), Points(46.0f), UI::TextAlign::center,
                                     UI::TextVAlign::top)
                      ->SetColorFilling(core::Vec4(1.0f), UI::FontColorFilling::solid)
                      .Style("top:8;center:0;width:100%;")
                      .SetName("#_titleLabel")
                      .AppendTo(*_titleBack)
                      .Ref();
    _titleLabel->SetTextByID("shop.offers.free");
    _mainicon =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("home", "offers.free.mainIcon"), UI::SpriteSetMode::textureAndSize)
            .Style("center:0;middle:0;")
            .SetName("_mainicon")
            .AppendTo(*_background)
            .Ref();
    _mainicon->SetScale(core::Vec2(1.2f));
    _buttonHolder = UI::New<UI::TexturedRect>()
                        ->Style("width:100%;height:100;bottom:10;center:0;color:#000000;opacity:0.4;")
                        .SetName("_buttonHolder")
                        .AppendTo(*_background)
                        .Ref();
    // Without offers the banner is still complete to look at: the holder stays as an empty band
    // and _button stays null.
    if (!_adsOffers) return;
    // The button is given the offers by dereferencing the pointer, so this line must stay behind
    // the null test above.
    _button = UI::New<GoToOffersButton>(*_adsOffers);
    _button->Style("center:0;middle:0;").AppendTo(*_buttonHolder);
}

// SlideIn takes the banner's current top as its resting place, and Style sets none here, so
// whoever owns the banner should position it before calling this. The button has an entrance of
// its own, skipped when it was not made.
void FreeOffersBanner::Appear() {
    Offers::SlideIn(*this);
    if (_button) _button->Appear();
}

} // namespace Tarvok::Emvironments::Base
