/*
 * Carries the shared behaviour of the buttons that sell fuel for gold, leaving the purchase itself
 * to Buy in the subclass. SetUp fetches the fuel state, lays out caption and price, and routes
 * presses to ButtonActuon, which applies its checks before it calls Buy. The price label and its
 * coin are animated alongside the base button, each with its own opacity.
 */
#include "presentation/windows/mission/fuel/FuelGoldButton.h"

#include "core/Deferred.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "ui/drawables/Atlas.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
constexpr float kPriceSizePoints = 52.0f;
constexpr float kIconOffsetPoints = 7.0f;
constexpr float kCaptionCentrePoints = -95.0f;
constexpr float kPressedIconOpacity = 0.5f;

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

FuelGoldButton::FuelGoldButton(int price, const char* captionKey, float captionPoints, const char* name)
    : LabelButton(ButtonStyles::GreenButton, captionPoints, captionKey, true)
    , _price(price)
    , name_(name) {}

void FuelGoldButton::SetUp() {
    LabelButton::SetUp();
    // A plain pointer into the progress state, null until SetUp has run; ButtonActuon and the
    // subclasses' Buy rely on it.
    _fuel = &Progress::Game::State().Consumables().Fuel();
    Style("width:600;height:175;").SetName(name_);
    // Moves the caption off the centre to leave the right side for the price.
    label().Center(kCaptionCentrePoints);
    _priceLabel = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Points(kPriceSizePoints),
                                                UI::TextAlign::right, UI::TextVAlign::top);
    // The marker stands in front of the digits, so the coin precedes the number.
    _priceLabel->SetIconedText(std::string(Helpers::IconedLabel::kIconMarker) + std::to_string(_price),
                               UI::Atlas::Sprite("main", "icon.coin"), Points(kIconOffsetPoints),
                               Points(kIconOffsetPoints));
    _priceLabel->Style("width:100%;top:55;right:40;z-index:5;opacity:0;")
        .SetName("_priceLabel")
        .IgnoreEvents(true)
        .AppendTo(*this);
    // The icon exists once the label has laid out its text.
    if (Nimbra::FApplication::HasEnvironments()) {
        // The label's zero opacity does not reach the coin, which would otherwise show before
        // Appear fades both in.
        Nimbra::FApplication::AfterUpdate().Add(core::Weakly(this,
                                                             [](FuelGoldButton& self) {
                                                                 if (auto* icon = self._priceLabel->Icon())
                                                                     icon->SetOpacity(0.0f);
                                                             }),
                                                "FuelPriceIcon");
    }
    SetAction(core::Weakly(this, [](FuelGoldButton& self) { self.ButtonActuon(); }), false);
}

void FuelGoldButton::ButtonActuon() {
    // Tested before the gold, so that during unlimited fuel a press neither spends anything nor
    // opens the offer for more gold.
    if (_fuel->IsUnlimited.Value()) return;
    // A true result means the press has been dealt with here, and Buy is not reached.
    if (GoldNotEnoughWindowOffer::CheckAndCreate(_price)) return;
    Buy();
}

void FuelGoldButton::Hover() {
    LabelButton::Hover();
    // Stops what is still running on the label, such as the fade from Appear, before the pressed
    // colour starts.
    _priceLabel->StopAnimation(false);
    ColorTo(*_priceLabel, buttonStyle().pressedGeneralColor, FadeTime);
    if (auto* icon = _priceLabel->Icon()) icon->SetOpacity(kPressedIconOpacity);
}

void FuelGoldButton::Out() {
    LabelButton::Out();
    // Goes back to white but takes over the label's current alpha, so a release changes the tint
    // and not the visibility.
    ColorTo(*_priceLabel, core::Vec4(1.0f, 1.0f, 1.0f, _priceLabel->color().w), FadeTime);
    if (auto* icon = _priceLabel->Icon()) icon->SetOpacity(1.0f);
}

void FuelGoldButton::Appear() {
    LabelButton::Appear();
    FadeTo(*_priceLabel, 1.0f, UIParams::appearTime);
    if (auto* icon = _priceLabel->Icon()) FadeTo(*icon, 1.0f, UIParams::appearTime);
}

void FuelGoldButton::Desappear() {
    LabelButton::Desappear();
    FadeTo(*_priceLabel, 0.0f, UIParams::appearTime);
    if (auto* icon = _priceLabel->Icon()) FadeTo(*icon, 0.0f, UIParams::appearTime);
}

} // namespace Tarvok::GUI::Components
