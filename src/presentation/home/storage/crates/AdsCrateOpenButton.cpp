/*
 * Fixes the text, font and size of the advert slot's open button and lays out its label; the open
 * bar sets the tap action from outside.
 */
#include "presentation/home/storage/crates/AdsCrateOpenButton.h"

#include "domain/progress/economy/ChestSlot.h"
#include "presentation/kit/params/UIParams.h"

namespace Tarvok::Emvironments::Base {

AdsCrateOpenButton::AdsCrateOpenButton(Progress::AdsIntervalSlot& adsSlot)
    : Chain("button.open", "<icon> string", GUI::UIParams::mainFontName, 45.0f, Nimbra::UI::TextAlign::center,
            Nimbra::UI::TextVAlign::top, 1.0f)
    , _slot(&adsSlot) {}

AdsCrateOpenButton::~AdsCrateOpenButton() = default;

void AdsCrateOpenButton::SetUp() {
    // Runs first so that the base set-up cannot overwrite the size, name and label style given
    // below.
    Chain::SetUp();
    Style("width:600;height:174;").SetName("AdsOpenButton");
    label().Style("width:100%;top:57;center:0;z-index:5;").SetName("_openNow");
}

} // namespace Tarvok::Emvironments::Base
