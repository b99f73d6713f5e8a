#pragma once
// The map's gift button: opens the window of the free offers that rewarded adverts
// pay for. It shows whether or not an advert is ready; the window decides.
#include "presentation/kit/buttons/RectedButton.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

class AdsOffersButton : public GUI::Components::RectedButton {
public:
    AdsOffersButton();
    ~AdsOffersButton() override;

    Nimbra::UI::TexturedRect& mainIcon() const { return *_mainIcon; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::TexturedRect> _mainIcon, _adsIcon;
};

} // namespace Tarvok::Emvironments::Base
