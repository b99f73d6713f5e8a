#pragma once
// The VIP bundle: four lines of what the pass gives beside its gold, how many more
// times it can be taken, a count-down that takes the banner away when the time is up,
// a hexagon pattern drifting behind and a fan of pointed lines turning slowly.
#include "presentation/home/offers/OfferShopBanner.h"
#include "presentation/kit/labels/IconedLabel.h"

#include <vector>

namespace Tarvok::Emvironments::Base {

class VIPOfferShopBanner : public OfferShopBanner {
public:
    static constexpr const char* kMovingTexture = "ui/hexagon_2_back_seamless";
    static constexpr const char* kLinesTexture = "ui/offer_pointed_lines_back";
    static constexpr float kScrollSpeed = 0.4f;
    static constexpr float kLinesDegreesPerSecond = 8.5f;

    using OfferShopBanner::OfferShopBanner;
    ~VIPOfferShopBanner() override;

    Nimbra::UI::Label& buysLeftLabel() const { return *_buysLeftLabel; }
    GUI::Helpers::ExpireTimer* timer() const { return _timer.Get(); }
    Nimbra::UI::Rect* linesHolder() const { return _linesHolder.Get(); }
    const std::vector<core::Ref<Nimbra::UI::Element>>& goldRewards() const { return _goldRewards; }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    void BaseInit();
    void CreateTitle();
    void CreateRewards();
    void CreateBottomLine();
    void CreateMovingBack();
    void CreateAnimatedLines();

    float _yScaleBack = 0.3f, _zScaleBack = 15.0f, _wScaleBack = 0.7f;
    float _hOffsetBack = 0.0f;
    core::Ref<Nimbra::UI::TexturedRect> _movingBack, _animatedLines, _bottomLine, _titleBack, _plus1;
    core::Ref<Nimbra::UI::Rect> _linesHolder;
    core::Ref<Nimbra::UI::Label> _buysLeftLabel, _titleLabel;
    core::Ref<GUI::Helpers::ExpireTimer> _timer;
    std::vector<core::Ref<GUI::Helpers::IconedLabel>> _lines;
    std::vector<core::Ref<Nimbra::UI::Element>> _goldRewards;
};

} // namespace Tarvok::Emvironments::Base
