/*
 * Dresses an offer banner with a title band and a bottom strip, and supplies the scrolling texture
 * layer that derived banners can use. SetUp builds the two bands on top of what the base banner
 * has set up, but creates no scrolling layer; a derived class calls CreateMovingBack1 or
 * MovingLayer for that. Update then advances the layer each frame, and a banner without one simply
 * stays still.
 */
#include "home/offers/ShopBundleBanner.h"

#include "gui/kit/params/UIParams.h"
#include "home/offers/BannerParts.h"
#include "progress/offers/Offer.h"
#include "progress/offers/OfferTemplates.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Offers::Points;
using Offers::Rgb;

ShopBundleBanner::~ShopBundleBanner() = default;

void ShopBundleBanner::SetUp() {
    OfferShopBanner::SetUp();
    CreateTitle();
    CreateBottomStrip();
}

void ShopBundleBanner::CreateTitle() {
    _titleBack = Offers::PaintedRect(Rgb(0.102f, 0.0392f, 0.0275f), Rgb(0.302f, 0.2392f, 0.2275f));
    _titleBack->Style("top:17;center:1;width:100%;height:70;").SetName("_titleBack").AppendTo(Back());
    const core::Vec4 gold = Rgb(0.9059f, 0.9059f, 0.0f), brown = Rgb(0.2745f, 0.2667f, 0.1294f);
    _titleBackBorder1 = Offers::PaintedRect(gold, brown);
    _titleBackBorder1->Style("top:0;left:25;width:26;height:100%;")
        .SetName("_titleBackBorder1")
        .AppendTo(*_titleBack);
    _titleBackBorder2 = Offers::PaintedRect(gold, brown);
    _titleBackBorder2->Style("top:0;right:25;width:26;height:100%;")
        .SetName("_titleBackBorder2")
        .AppendTo(*_titleBack);
    _titleLabel = UI::New<UI::Label>(GUI::UIParams::titleFont(), Points(46.0f), UI::TextAlign::center,
                                     UI::TextVAlign::top)
                      ->SetColorFilling(core::Vec4(1.0f), UI::FontColorFilling::solid)
                      .Style("top:8;center:0;width:100%;")
                      .SetName("#_titleLabel")
                      .AppendTo(*_titleBack)
                      .Ref();
    // With an empty title the band and its borders are still drawn and the label stays without
    // text.
    if (!Prefab().Title.empty()) _titleLabel->SetTextByID(Prefab().Title);
}

void ShopBundleBanner::CreateBottomStrip() {
    _bottomStrip = Offers::PaintedRect(Rgb(0.0235f, 0.2196f, 0.4745f), Rgb(0.0118f, 0.1451f, 0.3255f));
    _bottomStrip->Style("bottom:14;center:1;width:100%;height:100;").SetName("_bottomStrip").AppendTo(Back());
}

// Returns null when the path is empty or no texture comes back, so a caller must accept a banner
// without a layer. The first ScrollLayer call applies the horizontal scale at offset zero, before
// any update has run.
core::Ref<UI::TexturedRect> ShopBundleBanner::MovingLayer(const std::string& path, float scaleX) {
    core::Ref<engine::Texture> texture = path.empty() ? nullptr : Offers::SeamlessTexture(path);
    if (!texture) return nullptr;
    auto layer = Offers::PaintedRect(Rgb(1, 1, 1, 0.4f), Rgb(1, 1, 1, 1));
    layer->SetTexture(texture)
        .Style("center:0;middle:0;width:100%;height:381;")
        .SetName("_movingBack")
        .AppendTo(Back());
    Offers::ScrollLayer(*layer, 0.0f, 0.0f, scaleX, 1.0f);
    return layer;
}

void ShopBundleBanner::CreateMovingBack1() { _movingBack = MovingLayer(MovingTexture(), _hScaleBack); }

// The offset belongs to the caller and grows with elapsed time, so two frames of 0.02 s shift the
// layer as far as one of 0.04 s. Pass the scale used at creation, because it is applied again on
// every call. Without a layer the offset is left as it was.
void ShopBundleBanner::Move(UI::TexturedRect* layer, float& offset, float deltaSeconds, float scaleX) {
    if (!layer) return;
    offset += deltaSeconds * kScrollSpeed;
    Offers::ScrollLayer(*layer, offset, 0.0f, scaleX, 1.0f);
}

void ShopBundleBanner::Update(float deltaSeconds) {
    OfferShopBanner::Update(deltaSeconds);
    Move(_movingBack.Get(), _hOffsetBack, deltaSeconds, _hScaleBack);
}

} // namespace Tarvok::Emvironments::Base
