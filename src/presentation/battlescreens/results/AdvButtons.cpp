/*
 * Builds two green advert buttons, one offering a number of stars and one a reward, each with an
 * advert icon under its text. SetUp creates the contents fully transparent, and Appear fades them
 * in together with the button, so a button shows no text or icon until Appear is called. Neither
 * sets a tap action of its own.
 */
#include "presentation/battlescreens/results/AdvButtons.h"

#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Tarvok::GUI::UIParams;
using Tarvok::GUI::Components::ButtonStyles;
using Tarvok::GUI::Components::HoveringType;

namespace {

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

// Shared by both buttons. The colour #fff0 is white with zero alpha, and events are ignored so
// that the icon doesn't take the tap from the button.
core::Ref<UI::TexturedRect> AdvertIcon(UI::Element& parent) {
    auto icon =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Get("buttons")["button.icon.adv"], UI::SpriteSetMode::textureAndSize)
            .Style("center:0;bottom:20;color:#fff0;z-index:6;")
            .SetName("_iconAvd")
            .AppendTo(parent)
            .Ref();
    icon->IgnoreEvents(true);
    return icon;
}

} // namespace

AdvStarsButton::AdvStarsButton(std::string starsValue)
    : Chain(ButtonStyles::GreenButton, HoveringType::SizeAndStyle)
    , _starsValue(std::move(starsValue)) {}

void AdvStarsButton::SetUp() {
    Chain::SetUp();
    Width(510.0f).Height(190.0f).SetName("AdvStatsButton");
    _iconAvd = AdvertIcon(*this);
    _collectStarsLabel = UI::New<Tarvok::GUI::Helpers::IconedLabel>(UIParams::mainFont(), Points(45.0f),
                                                                    UI::TextAlign::center);
    // The star count is passed as an argument to the localized text, so a translation can place it
    // freely. The star picture takes the place of the <icon> mark.
    _collectStarsLabel
        ->SetIconedTextByID("button.adv.stars.collect", "string <icon>", UI::Atlas::Get("main")["icon.star"],
                            Points(0.0f), Points(-4.0f), std::vector<UI::LabelArg>{_starsValue})
        .Style("width:100%;top:40;center:22;color:#fff0;z-index:5;")
        .SetName("_collectStarsLabel")
        .AppendTo(*this);
    _collectStarsLabel->IgnoreEvents(true);
    // The star is coloured apart from its label, so it needs its own zero alpha here and its own
    // fade in Appear.
    if (auto* icon = _collectStarsLabel->Icon()) icon->SetColor(core::Vec4(1.0f, 1.0f, 1.0f, 0.0f));
}

void AdvStarsButton::Appear() {
    RectedButton::Appear();
    Tarvok::GUI::FadeTo(*_iconAvd, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    Tarvok::GUI::FadeTo(*_collectStarsLabel, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    if (auto* icon = _collectStarsLabel->Icon())
        Tarvok::GUI::FadeTo(*icon, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

AdvRewardButton::AdvRewardButton()
    : Chain(ButtonStyles::GreenButton, HoveringType::SizeAndStyle) {}

void AdvRewardButton::SetUp() {
    Chain::SetUp();
    Width(600.0f).Height(200.0f).SetName("AdvRewardButton");
    _iconAvd = AdvertIcon(*this);
    _getRewardStarsLabel =
        UI::New<UI::Label>(UIParams::mainFont(), Points(42.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;top:35;center:0;color:#fff0;z-index:5;")
            .SetName("_collectStarsLabel")
            .AppendTo(*this)
            .Ref();
    _getRewardStarsLabel->IgnoreEvents(true);
    _getRewardStarsLabel->SetMultyline(false);
    _getRewardStarsLabel->SetFormatedTextByID("button.adv.get.reward", nullptr, {});
    // Sizing comes after the text is set, because the fit depends on the translated string. The
    // 550 leaves 50 of the button's 600 width free, and 42 repeats the font size given to the
    // label above, so change these together.
    _getRewardStarsLabel->SetAutosize(true, false);
    Tarvok::GUI::LabelExtention::AutoRecalcSize(*_getRewardStarsLabel, 550.0f, 200.0f, 42.0f);
}

// The text here is a plain label with no picture inside, so two fades cover all the contents.
void AdvRewardButton::Appear() {
    RectedButton::Appear();
    Tarvok::GUI::FadeTo(*_iconAvd, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    Tarvok::GUI::FadeTo(*_getRewardStarsLabel, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

} // namespace Tarvok::Emvironments::Battle
