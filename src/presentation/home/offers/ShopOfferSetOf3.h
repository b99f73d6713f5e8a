#pragma once
// The set of three, marked as profitable: the first reward is the designer's picture,
// the other two stand beside it joined by plus signs over a hexagon pattern that
// scrolls sideways.
#include "presentation/home/offers/ShopBundleBanner.h"

namespace Tarvok::Emvironments::Base {

class ShopOfferSetOf3 : public ShopBundleBanner {
public:
    using ShopBundleBanner::ShopBundleBanner;
    ~ShopOfferSetOf3() override;

    std::string MovingTexture() const override { return "ui/hexagon_back_seamless"; }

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
    core::Ref<Nimbra::UI::TexturedRect> _movingBack, _plus1, _plus2;
    core::Ref<Nimbra::UI::Element> _reward1, _reward2;
    float _hOffsetBack = 0.0f;
};

} // namespace Tarvok::Emvironments::Base
