#pragma once
// The banner at the foot of the shop's offers: the free offers that rewarded adverts
// pay for, with a button that opens their window. It is there with or without offers.
#include "presentation/home/offers/GoToOffersButton.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Progress {
class AdsOffersCollection;
}

namespace Tarvok::Emvironments::Base {

class FreeOffersBanner : public Nimbra::UI::Panel {
public:
    static constexpr float kHeight = 450.0f;

    FreeOffersBanner();
    ~FreeOffersBanner() override;

    GoToOffersButton& button() const { return *_button; }
    Nimbra::UI::Label& titleLabel() const { return *_titleLabel; }

    // Slides down into place while fading in; then the button appears.
    void Appear();

protected:
    void SetUp() override;

private:
    void BaseInit();
    void CreateElements();

    Progress::AdsOffersCollection* _adsOffers = nullptr;
    core::Ref<Nimbra::UI::TexturedRect> _background, _titleBack, _mainicon, _buttonHolder;
    core::Ref<Nimbra::UI::Label> _titleLabel;
    core::Ref<GoToOffersButton> _button;
};

} // namespace Tarvok::Emvironments::Base
