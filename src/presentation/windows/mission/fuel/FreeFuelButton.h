#pragma once
// Two units of fuel for a rewarded advert. It is tappable only while an advert is
// ready; the fuel is granted when the advert completes, even if the window has
// closed by then.
#include "presentation/kit/buttons/RectedButton.h"
#include "presentation/kit/labels/IconedLabel.h"

namespace Tarvok::GUI::Components {

class FreeFuelButton : public RectedButton {
public:
    static constexpr const char* PLACING_NAME = "FuelRestore";
    static constexpr int kFuelReward = 2;

    FreeFuelButton();

    Helpers::IconedLabel& priceLabel() const { return *_priceLabel; }

    void Hover() override;
    void Out() override;
    void Appear() override;
    void Desappear() override;

protected:
    void SetUp() override;

private:
    void ShowAds();

    core::Ref<Helpers::IconedLabel> _priceLabel;
};

} // namespace Tarvok::GUI::Components
