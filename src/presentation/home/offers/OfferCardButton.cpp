/*
 * Reuses the offer button with a null offer, which leaves out the base's icon and timer, and
 * supplies its own tap action and picture.
 */
#include "presentation/home/offers/OfferCardButton.h"

#include "domain/progress/economy/Reward.h"
#include "domain/progress/offers/Offer.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

OfferCardButton::OfferCardButton()
    : OfferButton(nullptr) {}

OfferCardButton::~OfferCardButton() = default;

void OfferCardButton::SetUp() {
    OfferButton::SetUp();
    // Must follow the base set-up, which creates the tap controller and gives it the offer's
    // action.
    tapController().SetAction([] { UI::New<GUI::Components::OfferCardWindow>(); }, false);
    // This field is separate from the base class's private one of the same name. That one stays
    // null without an offer, so icon() returns null here and cardIcon() is the one to use.
    _icon =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("home", "offer.icon.card.laser"), UI::SpriteSetMode::textureAndSize)
            .Style("top:0;left:0;")
            .SetName("_icon")
            .AppendTo(*this)
            .Ref();
}

} // namespace Tarvok::Emvironments::Base
