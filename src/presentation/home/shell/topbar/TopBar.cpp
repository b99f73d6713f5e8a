/*
 * Builds its children once in SetUp and then leaves them to work alone: the counters bind
 * themselves to their values, and the settings button carries its own action. The button's tap
 * area hangs on the GUI root instead of the bar, so OnRemove has to take it down.
 */
#include "presentation/home/shell/topbar/TopBar.h"

#include "presentation/home/shell/topbar/CurrencyBlocks.h"
#include "presentation/home/shell/topbar/FuelBlock.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/windows/settings/SettingsWindow.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ButtonStyles;
using GUI::Components::HoveringType;
using GUI::Components::SpriteButton;

namespace {
constexpr core::Vec4 kShade{0.0f, 0.0f, 0.0f, 0.3f};
// The same black as kShade with no alpha, so the gradient changes only in opacity.
constexpr core::Vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace

TopBar::TopBar() = default;
TopBar::~TopBar() = default;

void TopBar::SetUp() {
    QuadApi::SetUp();
    SetSprite(UI::Atlas::Sprite("main", "topbar.back"), UI::SpriteSetMode::textureOnly);
    Style("width:100%;height:225;top:0;center:0;z-index:650;").SetName("TopBar");
    CreateComponents();
}

void TopBar::CreateComponents() {
    _fuelBlock = UI::New<FuelBlock>();
    _fuelBlock->AppendTo(*this);
    _starsBlock = UI::New<StarsBlock>();
    _starsBlock->AppendTo(*this);
    _goldBlock = UI::New<GoldBlock>();
    _goldBlock->AppendTo(*this);

    _settingsButton = UI::New<SpriteButton>(ButtonStyles::SettingsButton, HoveringType::SizeAndStyle, 1.0f);
    _settingsButton->Style("bottom:28;right:45;z-index:5;").SetName("_settingsButton").AppendTo(*this);
    settingsArea_ = UI::New<UI::Rect>()
                        ->Style("width:270;height:270;top:0;right:0;z-index:680;")
                        .SetName("_settingsButton_eventAdapter")
                        .AppendToRoot()
                        .Ref();
    settingsArea_->SetOuter(true, nullptr);
    _settingsButton->BindEventAdapter(*settingsArea_);
    _settingsButton->SetAction([] { UI::New<GUI::Components::SettingsWindow>(); });
    _settingsButton->Appear();
    CreateLine();
}

// Solid piece and gradient must meet without a gap. The first is 850 wide around -75 and ends at
// -75 + 425 = 350; the second is 250 wide around 475 and starts at 475 - 125 = 350. Moving or
// resizing one means adjusting the other.
void TopBar::CreateLine() {
    _line = UI::New<UI::TexturedRect>()
                ->Style("width:850;height:58;top:137;center:-75;")
                .SetColor(kShade)
                .SetName("line")
                .IgnoreEvents(true)
                .AppendTo(*this)
                .Ref();
    _lineGradient = UI::New<UI::TexturedRect>()
                        ->Style("width:250;height:58;top:137;center:475;")
                        .SetName("_lineGradient")
                        .IgnoreEvents(true)
                        .AppendTo(*this)
                        .Ref();
    // First and last corner take the shade, the middle two are clear, which puts the dark edge
    // against the solid piece.
    _lineGradient->VertexPaint({kShade, kClear, kClear, kShade});
}

void TopBar::OnRemove() {
    if (settingsArea_ && !settingsArea_->IsRemoved()) settingsArea_->Remove();
    QuadApi::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
