#pragma once
// The lead bundle, marked as profitable: its first two rewards side by side with a
// plus between them over a radiation pattern, how many more times it can be taken,
// and a count-down in the bottom strip that takes the banner away when time is up.
#include "presentation/home/offers/ShopBundleBanner.h"

namespace Tarvok::Emvironments::Base {

class ShopOfferRLead : public ShopBundleBanner {
public:
    using ShopBundleBanner::ShopBundleBanner;
    ~ShopOfferRLead() override;

    std::string MovingTexture() const override { return "ui/radioactive_back_seamless"; }

    Nimbra::UI::Label& buysLeftLabel() const { return *_buysLeftLabel; }
    GUI::Helpers::ExpireTimer* timer() const { return _timer.Get(); }
    Nimbra::UI::Element* reward1() const { return _reward1.Get(); }
    Nimbra::UI::Element* reward2() const { return _reward2.Get(); }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    void BaseInit();
    void CreateComponents();
    void CreateMovingBack2();
    void CreateAdditionalRewards();

    core::Ref<Progress::Reward> _additionalReward1, _additionalReward2;
    core::Ref<Nimbra::UI::TexturedRect> _movingBack, _plus1;
    core::Ref<Nimbra::UI::Element> _reward1, _reward2;
    core::Ref<Nimbra::UI::Label> _buysLeftLabel;
    core::Ref<GUI::Helpers::ExpireTimer> _timer;
    float _hOffsetBack = 0.0f;
    float _ownScale = 6.05f;
};

} // namespace Tarvok::Emvironments::Base
