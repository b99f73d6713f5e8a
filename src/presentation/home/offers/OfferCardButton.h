#pragma once
// A map button with a fixed card icon that opens the laser card's description; it
// shows no offer of its own.
#include "presentation/home/offers/OfferButton.h"

namespace Tarvok::Emvironments::Base {

class OfferCardButton : public OfferButton {
public:
    OfferCardButton();
    ~OfferCardButton() override;

    Nimbra::UI::TexturedRect& cardIcon() const { return *_icon; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::TexturedRect> _icon;
};

} // namespace Tarvok::Emvironments::Base
