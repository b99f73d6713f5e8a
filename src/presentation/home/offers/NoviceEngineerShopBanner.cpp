/*
 * Builds the bundle banner in one pass at set-up, then moves only its background, frame by frame
 * in Update. Set-up refuses an offer that is not a bundle before adding anything of its own. The
 * title, reward icons, bottom line and moving layer are all children of the back, with z-indexes
 * setting their depth where one is given.
 */
#include "presentation/home/offers/NoviceEngineerShopBanner.h"

#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferTemplates.h"
#include "presentation/home/offers/BannerParts.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Offers::Points;
using Offers::Rgb;

NoviceEngineerShopBanner::~NoviceEngineerShopBanner() = default;

std::vector<float> NoviceEngineerShopBanner::RewardLefts(int count) {
    std::vector<float> lefts;
    if (count <= 0) return lefts;
    // Whole-number division drops the remainder. If kWidth were 1190, four rewards would give
    // (1190 - 140) / 4 = 262, and so left edges at 55, 317, 579 and 841.
    const int step = (static_cast<int>(kWidth) - 35 * count) / count;
    int x = 55;
    for (int i = 0; i < count; ++i, x += step)
        lefts.push_back(static_cast<float>(x));
    return lefts;
}

void NoviceEngineerShopBanner::SetUp() {
    OfferShopBanner::SetUp();
    // Throws for an offer of another kind, so the steps below can count on a bundle.
    RequireBundleOffer();
    BaseInit();
    CreateTitle();
    CreateRewards();
    _buysLeftLabel = CreateLeftCount(35.0f, "width:100%;bottom:145;center:0;z-index:5;");
    CreateBottomLine();
    CreateMovingBack();
}

void NoviceEngineerShopBanner::BaseInit() {
    SetSprite(UI::Atlas::Sprite("home", "shop.crate.canvas.large"), UI::Unit(80.0f));
    Width(kWidth);
    Style("height:610;opacity:0;");
    SetName("NoviceEngineerBanner");
    Back().SetSprite(UI::Atlas::Sprite("home", "offer.novEng.back"), UI::SpriteSetMode::textureOnly);
    Back().Style("padding:25;");
}

void NoviceEngineerShopBanner::CreateTitle() {
    Offers::TopLineTitle title = Offers::CreateTopLineTitle(
        Back(), "offer.novEng.top.line", "top:20;center:0;width:100%;height:80;z-index:2;", Prefab().Title());
    _titleBack = title.back;
    _titleLabel = title.label;
}

void NoviceEngineerShopBanner::CreateRewards() {
    const auto& rewards = Offers::FirstProductRewards(Offer());
    // Places are shared out among all the rewards, including those that turn out to have no icon.
    // The two lists have equal length, which keeps lefts[i] in range.
    const std::vector<float> lefts = RewardLefts(static_cast<int>(rewards.size()));
    for (size_t i = 0; i < rewards.size(); ++i) {
        auto icon = Common::RewardIconExtended::Create(rewards[i], 0.85f);
        // A reward without an icon is passed over and its place stays empty; the others do not
        // close up.
        if (!icon) continue;
        icon->Middle(-25.0f).Left(lefts[i]).ZIndex(10).AppendTo(Back());
        _rewards.push_back(icon);
    }
}

void NoviceEngineerShopBanner::CreateBottomLine() {
    _bottomLine = Offers::PaintedRect(Rgb(0.0824f, 0.051f, 0.1882f), Rgb(0.0745f, 0.0431f, 0.1843f));
    _bottomLine->Style("bottom:14;center:1;width:100%;height:100;z-index:2;")
        .SetName("_bottomLine")
        .AppendTo(Back());
    // The timer is null for an offer without a time limit, while the painted line is there either
    // way.
    _timer = TryCreateTimer(*_bottomLine, "width:380;height:100;left:0;middle:-5;");
}

void NoviceEngineerShopBanner::CreateMovingBack() {
    core::Ref<engine::Texture> texture = Offers::SeamlessTexture(kMovingTexture);
    // Without the texture the layer is left out, and Update sees the null reference and does no
    // scrolling.
    if (!texture) return;
    _movingBack = Offers::PaintedRect(Rgb(1, 1, 1, 1), Rgb(1, 1, 1, 0.25f));
    _movingBack->SetTexture(texture)
        .Style("center:0;middle:-30;width:100%;height:300;")
        .SetName("_movingBack")
        .AppendTo(Back());
    Offers::ScrollLayer(*_movingBack, 0.0f, 0.0f, _hScaleBack, 1.0f);
}

void NoviceEngineerShopBanner::Update(float deltaSeconds) {
    OfferShopBanner::Update(deltaSeconds);
    if (!_movingBack) return;
    // Scaled by the elapsed time, so the speed does not depend on the frame rate: half a second
    // adds 0.2 to the offset.
    _hOffsetBack += deltaSeconds * kScrollSpeed;
    Offers::ScrollLayer(*_movingBack, _hOffsetBack, 0.0f, _hScaleBack, 1.0f);
}

} // namespace Tarvok::Emvironments::Base
