/*
 * Assembles a large offer banner from layers on its back panel, then animates two of them. SetUp
 * runs the base set-up and RequireBundleOffer before the steps that build the elements and keep
 * references to them. Update advances the drifting pattern and the turning lines, and skips either
 * one when its texture could not be obtained. The z-index values settle what covers what: the
 * lines' holder at 2, the text rows at 5, and the title, gold and bottom strip at 10.
 */
#include "presentation/home/offers/VIPOfferShopBanner.h"

#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferTemplates.h"
#include "presentation/home/offers/BannerParts.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Offers::Points;
using Offers::Rgb;

VIPOfferShopBanner::~VIPOfferShopBanner() = default;

void VIPOfferShopBanner::SetUp() {
    OfferShopBanner::SetUp();
    RequireBundleOffer();
    BaseInit();
    CreateTitle();
    CreateRewards();
    _buysLeftLabel = CreateLeftCount(35.0f, "width:100%;bottom:145;center:0;z-index:5;");
    CreateBottomLine();
    CreateMovingBack();
    CreateAnimatedLines();
}

void VIPOfferShopBanner::BaseInit() {
    SetSprite(UI::Atlas::Sprite("home", "shop.crate.canvas.large"), UI::Unit(80.0f));
    Width(kWidth);
    // Zero opacity keeps the banner unseen until its entrance, which ShopOffers starts with
    // Appear.
    Style("height:610;opacity:0;");
    SetName("VIPOfferBanner");
    Back().SetSprite(UI::Atlas::Sprite("home", "offer.vip.back"), UI::SpriteSetMode::textureOnly);
    Back().Style("padding:25;");
}

void VIPOfferShopBanner::CreateTitle() {
    Offers::TopLineTitle title = Offers::CreateTopLineTitle(
        Back(), "offer.vip.top.line", "top:20;center:0;width:100%;height:80;z-index:10;", Prefab().Title());
    _titleBack = title.back;
    _titleLabel = title.label;
}

void VIPOfferShopBanner::CreateRewards() {
    struct Row {
        const char* key;
        const char* style;
    };
    // Rows stand 60 apart, from -120 to 60, and 50 left of centre, which leaves the right side to
    // the plus sign and the gold.
    static constexpr Row kRows[] = {
        {"offer.vip.text_1", "width:400;height:20;middle:-120;center:-50;z-index:5;"},
        {"offer.vip.text_2", "width:400;height:20;middle:-60;center:-50;z-index:5;"},
        {"offer.vip.text_3", "width:400;height:20;middle:0;center:-50;z-index:5;"},
        {"offer.vip.text_4", "width:400;height:20;middle:60;center:-50;z-index:5;"},
    };
    const UI::AtlasSprite icon = UI::Atlas::Sprite("home", "maps.levelIcon.difficulty.normal");
    for (const Row& row : kRows) {
        auto line = UI::New<GUI::Helpers::IconedLabel>(Offers::OfferFont(), Points(30.0f),
                                                       UI::TextAlign::center, UI::TextVAlign::middle);
        line->Style(row.style).AppendTo(Back());
        line->SetIconedTextByID(row.key, "<icon> string", icon);
        if (auto* picture = line->Icon()) picture->SetScale(core::Vec2(0.8f));
        _lines.push_back(line);
    }
    _plus1 = UI::New<UI::TexturedRect>()
                 ->SetSprite(UI::Atlas::Sprite("home", "shop.offer.plus"), UI::SpriteSetMode::textureAndSize)
                 .Style("middle:-20;center:206;z-index:5;")
                 .SetName("_plus1")
                 .AppendTo(Back())
                 .Ref();
    _plus1->SetScale(core::Vec2(1.5f));
    // Only gold from the first product gets an icon here. Other rewards fail the cast and are
    // passed over, as is a gold reward for which no icon is made, so _goldRewards may end up
    // empty.
    for (const auto& reward : Offers::FirstProductRewards(Offer())) {
        if (!dynamic_cast<Progress::Reward_Gold*>(reward.Get())) continue;
        auto gold = Common::RewardIconExtended::Create(reward, 0.85f);
        if (!gold) continue;
        gold->Style("middle:-20;right:50;z-index:10;").AppendTo(Back());
        _goldRewards.push_back(gold);
    }
}

void VIPOfferShopBanner::CreateBottomLine() {
    _bottomLine = Offers::PaintedRect(Rgb(0.0824f, 0.051f, 0.1882f), Rgb(0.0745f, 0.0431f, 0.1843f));
    _bottomLine->Style("bottom:14;center:1;width:100%;height:100;z-index:10;")
        .SetName("_bottomLine")
        .AppendTo(Back());
    // The strip has to exist first, because the timer is created on it.
    _timer = TryCreateTimer(*_bottomLine, "width:380;height:100;left:0;middle:-5;");
}

void VIPOfferShopBanner::CreateMovingBack() {
    core::Ref<engine::Texture> texture = Offers::SeamlessTexture(kMovingTexture);
    // Without the texture the layer is left out: _movingBack stays empty and Update tests for
    // that.
    if (!texture) return;
    _movingBack = UI::New<UI::TexturedRect>()
                      ->SetTexture(texture)
                      .Style("center:0;middle:-80;width:100%;height:260;opacity:0.35;")
                      .SetName("_movingBack")
                      .AppendTo(Back())
                      .Ref();
    // Applies the scales at offset zero, so the layer has them before the first Update; later
    // calls change only the offset.
    Offers::ScrollLayer(*_movingBack, 0.0f, _yScaleBack, _zScaleBack, _wScaleBack);
}

void VIPOfferShopBanner::CreateAnimatedLines() {
    core::Ref<engine::Texture> texture = Offers::SeamlessTexture(kLinesTexture);
    if (!texture) return;
    // A one-pixel holder acts as the pivot: Update rotates the holder, and the lines, 350 across
    // and centred on it, turn about that point.
    _linesHolder = UI::New<UI::Rect>()
                       ->Style("size:1px;middle:50;left:150;z-index:2;")
                       .SetName("animHolder")
                       .AppendTo(Back())
                       .Ref();
    _animatedLines =
        UI::New<UI::TexturedRect>()->SetTexture(texture).Style("center:0;middle:0;size:350px;").Ref();
    _animatedLines->SetOuter(Back()).AppendTo(*_linesHolder);
}

void VIPOfferShopBanner::Update(float deltaSeconds) {
    OfferShopBanner::Update(deltaSeconds);
    // Both motions are scaled by the frame time, so their speed does not depend on the frame rate.
    // The offset gains 0.4 a second, or 0.02 in a frame of 0.05 seconds.
    if (_movingBack) {
        _hOffsetBack += deltaSeconds * kScrollSpeed;
        Offers::ScrollLayer(*_movingBack, _hOffsetBack, _yScaleBack, _zScaleBack, _wScaleBack);
    }
    // At 8.5 degrees a second a full turn takes about 42 seconds.
    if (_linesHolder)
        _linesHolder->SetRotation(_linesHolder->rotationAngle() + deltaSeconds * kLinesDegreesPerSecond);
}

} // namespace Tarvok::Emvironments::Base
