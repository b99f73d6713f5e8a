/*
 * Sets up a fixed square button with two icons laid over it and an action that creates the free
 * offers window. It keeps no offer data: the progress is looked up at each tap.
 */
#include "presentation/home/offers/AdsOffersButton.h"

#include "domain/progress/economy/Reward.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/windows/offers/FreeOffersWindow.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

AdsOffersButton::AdsOffersButton()
    : RectedButton(GUI::Components::ButtonStyles::BlueButton, GUI::Components::HoveringType::SizeAndStyle) {}

AdsOffersButton::~AdsOffersButton() = default;

void AdsOffersButton::SetUp() {
    RectedButton::SetUp();
    Style("size:190;top:250;right:12.5;z-index:50;");
    SetName("AdsOffersButton");
    // The action captures nothing and asks for the game state only when tapped, so the button can
    // be built before any state exists; until then a tap does nothing.
    SetAction(
        [] {
            if (!Progress::Game::HasState()) return;
            UI::New<GUI::Components::FreeOffersWindow>(Progress::Game::State().Store().AdsOffers());
        },
        false);
    // Both icons ignore events so that a tap on them counts for the button beneath. The advert
    // icon's z-index of 15 keeps it above the gift's 10 where they overlap.
    _mainIcon =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("buttons", "button.onmain.gift"), UI::SpriteSetMode::textureAndSize)
            .Style("center:0;middle:0;z-index:10;")
            .SetName("_mainIcon")
            .IgnoreEvents(true)
            .AppendTo(*this)
            .Ref();
    _adsIcon =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("buttons", "button.onmain.adv"), UI::SpriteSetMode::textureAndSize)
            .Style("bottom:15;right:15;z-index:15;")
            .SetName("_adsIcon")
            .IgnoreEvents(true)
            .AppendTo(*this)
            .Ref();
    _adsIcon->SetScale(core::Vec2(1.05f));
}

} // namespace Tarvok::Emvironments::Base
