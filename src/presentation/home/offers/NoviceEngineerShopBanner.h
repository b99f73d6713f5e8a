#pragma once
// The engineer's bundle: the rewards of the offer's first product in a row across the
// banner, how many more times it can be taken, a count-down along the bottom that
// takes the banner away when the offer's time is up, and a background scrolling
// sideways behind it all.
#include "presentation/home/offers/OfferShopBanner.h"

namespace Tarvok::Emvironments::Base {

class NoviceEngineerShopBanner : public OfferShopBanner {
public:
    static constexpr const char* kMovingTexture = "ui/engineer_back_seamless";
    static constexpr float kScrollSpeed = 0.4f;

    using OfferShopBanner::OfferShopBanner;
    ~NoviceEngineerShopBanner() override;

    // Left edges of `count` reward icons spread from the left across the banner.
    static std::vector<float> RewardLefts(int count);

    Nimbra::UI::Label& buysLeftLabel() const { return *_buysLeftLabel; }
    GUI::Helpers::ExpireTimer* timer() const { return _timer.Get(); }
    Nimbra::UI::TexturedRect* movingBack() const { return _movingBack.Get(); }
    const std::vector<core::Ref<Nimbra::UI::Element>>& rewards() const { return _rewards; }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    void BaseInit();
    void CreateTitle();
    void CreateRewards();
    void CreateBottomLine();
    void CreateMovingBack();

    float _hScaleBack = 6.05f;
    float _hOffsetBack = 0.0f;
    core::Ref<Nimbra::UI::TexturedRect> _movingBack, _bottomLine, _titleBack;
    core::Ref<Nimbra::UI::Label> _buysLeftLabel, _titleLabel;
    core::Ref<GUI::Helpers::ExpireTimer> _timer;
    std::vector<core::Ref<Nimbra::UI::Element>> _rewards;
};

} // namespace Tarvok::Emvironments::Base
