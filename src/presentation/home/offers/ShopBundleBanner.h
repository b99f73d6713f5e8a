#pragma once
// A bundle's banner: a dark title strip between two gold borders and a blue strip
// along the bottom over the common canvas. The lead and set-of-three banners build on
// it, with a pattern scrolling sideways behind their rewards.
#include "presentation/home/offers/OfferShopBanner.h"

namespace Tarvok::Emvironments::Base {

class ShopBundleBanner : public OfferShopBanner {
public:
    static constexpr float kScrollSpeed = 1.0f;

    using OfferShopBanner::OfferShopBanner;
    ~ShopBundleBanner() override;

    // The pattern behind the bundle's layer; none here.
    virtual std::string MovingTexture() const { return ""; }

    Nimbra::UI::TexturedRect& titleBack() const { return *_titleBack; }
    Nimbra::UI::Label& titleLabel() const { return *_titleLabel; }
    Nimbra::UI::TexturedRect* movingBack() const { return _movingBack.Get(); }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;
    // The bundle's own scrolling layer, from MovingTexture.
    void CreateMovingBack1();
    // A scrolling layer of `texture` at the bundle's place, none when it is missing.
    core::Ref<Nimbra::UI::TexturedRect> MovingLayer(const std::string& texture, float scaleX);
    // The layer moved on to `offset`.
    static void Move(Nimbra::UI::TexturedRect* layer, float& offset, float deltaSeconds, float scaleX);
    // A plus sign between the bundle's pictures.
    core::Ref<Nimbra::UI::TexturedRect> CreatePlus(const char* style, const char* name);
    // The icon of one of the bundle's further rewards, under the title at `center`;
    // none for a reward without an icon.
    core::Ref<Nimbra::UI::Element> CreateRewardIcon(const core::Ref<Progress::Reward>& reward, float center);

    float _hScaleBack = 20.166666f;
    core::Ref<Nimbra::UI::TexturedRect> _titleBack, _titleBackBorder1, _titleBackBorder2, _bottomStrip;
    core::Ref<Nimbra::UI::Label> _titleLabel;

private:
    void CreateTitle();
    void CreateBottomStrip();

    core::Ref<Nimbra::UI::TexturedRect> _movingBack;
    float _hOffsetBack = 0.0f;
};

} // namespace Tarvok::Emvironments::Base
