/*
 * Adds the title and bottom strips to the common banner and gives derived banners the pieces for
 * their contents: scrolling layers, plus signs and reward icons. Set-up here makes no scrolling
 * layer; a derived class asks for one after its own set-up has chosen the scale. Update then
 * advances the layer if there is one.
 */
#include "presentation/home/offers/ShopBundleBanner.h"

#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferTemplates.h"
#include "presentation/home/offers/BannerParts.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Offers::Points;
using Offers::Rgb;

ShopBundleBanner::~ShopBundleBanner() = default;

// The base goes first because both strips are appended to the back it creates.
void ShopBundleBanner::SetUp() {
    OfferShopBanner::SetUp();
    CreateTitle();
    CreateBottomStrip();
}

void ShopBundleBanner::CreateTitle() {
    Offers::BundleTitle title =
        Offers::CreateBundleTitle(Back(), "top:17;center:1;width:100%;height:70;", "#_titleLabel", true);
    _titleBack = title.back;
    _titleBackBorder1 = title.border1;
    _titleBackBorder2 = title.border2;
    _titleLabel = title.label;
    // A prefab without a title key leaves the label as CreateBundleTitle made it.
    if (!Prefab().Title().empty()) _titleLabel->SetTextByID(Prefab().Title());
}

void ShopBundleBanner::CreateBottomStrip() {
    _bottomStrip = Offers::CreateBundleStrip(Back(), "bottom:14;center:1;width:100%;height:100;");
}

// An empty path or a texture that cannot be had gives null, which callers may store as it is,
// since Move skips it. The layer is scrolled to offset 0 at once so that its horizontal scale
// holds from the first frame.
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

// Reads the scale at the time of the call, so a derived class must set _hScaleBack before this.
void ShopBundleBanner::CreateMovingBack1() { _movingBack = MovingLayer(MovingTexture(), _hScaleBack); }

// The offset belongs to the caller, one for each layer. At speed 1 a frame of 0.02 s adds 0.02 to
// it; without a layer it stays put.
void ShopBundleBanner::Move(UI::TexturedRect* layer, float& offset, float deltaSeconds, float scaleX) {
    if (!layer) return;
    offset += deltaSeconds * kScrollSpeed;
    Offers::ScrollLayer(*layer, offset, 0.0f, scaleX, 1.0f);
}

void ShopBundleBanner::Update(float deltaSeconds) {
    OfferShopBanner::Update(deltaSeconds);
    Move(_movingBack.Get(), _hOffsetBack, deltaSeconds, _hScaleBack);
}

core::Ref<UI::TexturedRect> ShopBundleBanner::CreatePlus(const char* style, const char* name) {
    core::Ref<UI::TexturedRect> sign =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("home", "shop.offer.plus"), UI::SpriteSetMode::textureAndSize)
            .Style(style)
            .SetName(name)
            .AppendTo(Back())
            .Ref();
    sign->SetScale(core::Vec2(1.2f));
    return sign;
}

// Null for a reward that yields no icon, so callers must expect an empty result. The icon shares
// z-index 5 with the plus signs of the derived banners, above the scrolling layer.
core::Ref<UI::Element> ShopBundleBanner::CreateRewardIcon(const core::Ref<Progress::Reward>& reward,
                                                          float center) {
    core::Ref<UI::Element> icon = Common::RewardIconExtended::Create(reward, 1.0f);
    if (icon) icon->Top(100.0f).Center(center).ZIndex(5).AppendTo(Back());
    return icon;
}

} // namespace Tarvok::Emvironments::Base
