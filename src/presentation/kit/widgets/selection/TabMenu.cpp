/*
 * Lays out two or three tab buttons around the middle of the strip and slides a highlight picture
 * to the selected one. A tap goes from the button's controller to TabTapped, which filters it,
 * then moves the selection through SelectButton, raises the signal and plays the sound. Code that
 * calls SelectButton directly gets the visual change alone. The highlight and the buttons take
 * their places from the same ButtonCentre, so they stay aligned.
 */
#include "presentation/kit/widgets/selection/TabMenu.h"

#include "core/Deferred.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Clocks.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <stdexcept>

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr float kBackCapPoints = 29.0f;
// The larger selected caption starts 2 points higher than the unselected one.
constexpr float kSelectedTopPoints = 28.0f;
constexpr float kUnselectedTopPoints = 30.0f;
constexpr const char* kSwitchSound = "sound/gui/menu_switch";

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

void TabMenuButton::SetUp() {
    Chain::SetUp();
    Style("height:129;top:0;z-index:5;").Width(kWidthPoints).SetName("TabMenuButton");
    tapController_ = &AddComponent<Components::TapController>();
    tapController_->Active = true;
    label_ = UI::New<UI::Label>(UIParams::buttonFont(), Points(UNSELECTED_FONT_SIZE), UI::TextAlign::center,
                                UI::TextVAlign::top)
                 ->Style("top:28;center:0;width:100%;")
                 .SetName("_label")
                 .IgnoreEvents(true)
                 .AppendTo(*this)
                 .Ref();
    label_->SetTextByID(_labelTextID);
}

void TabMenuButton::SetAction(std::function<void()> action) {
    tapController_->SetAction(std::move(action), false);
}

void TabMenuButton::SelectButton() {
    label_->SetFontSize(Points(SELECTED_FONT_SIZE));
    label_->Top(kSelectedTopPoints);
}

void TabMenuButton::UnselectButton() {
    label_->SetFontSize(Points(UNSELECTED_FONT_SIZE));
    label_->Top(kUnselectedTopPoints);
}

bool TabMenuButton::active() const { return tapController_->Active; }

void TabMenuButton::SetActive(bool active) {
    // An unchanged flag returns early and leaves the caption colour as it is.
    if (tapController_->Active == active) return;
    tapController_->Active = active;
    const core::Vec4 c = active ? core::Vec4(1.0f) : kInactiveCaption;
    // Only red, green and blue are replaced; the label keeps its present alpha, so switching a tab
    // on or off does not undo a fade.
    label_->SetColor(core::Vec4(c.r, c.g, c.b, label_->color().a));
}

TabMenu::TabMenu(std::string labelTextID1, std::string labelTextID2, std::string labelTextID3)
    : _labelText{std::move(labelTextID1), std::move(labelTextID2), std::move(labelTextID3)} {}

TabMenu::TabMenu(std::string labelTextID1, std::string labelTextID2)
    : _labelText{std::move(labelTextID1), std::move(labelTextID2)} {}

TabMenu::~TabMenu() = default;

// Spreads the centres evenly about zero. Three tabs at an offset of 330 give -330, 0 and 330; two
// tabs at 390 give -195 and 195.
float TabMenu::ButtonCentre(int index) const {
    const float count = static_cast<float>(_labelText.size());
    return _buttonOffset * (1.0f - count) * 0.5f + static_cast<float>(index) * _buttonOffset;
}

void TabMenu::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:129;").SetName("TabMenu");
    // The offset must be chosen before the first ButtonCentre call below, which reads it.
    const bool three = _labelText.size() == 3;
    _menuWidth = three ? MENU_WIDTH : MENU_WIDTH_2;
    _buttonOffset = three ? BUTTON_OFFSET : BUTTON_OFFSET_2;
    const UI::Atlas& main = UI::Atlas::Get("main");
    menuBack_ = UI::New<UI::StretchHorizontal>(Points(kBackCapPoints))
                    ->SetSprite(main["tabmenu.back"], UI::Unit(kBackCapPoints))
                    .Style("center:0;top:2;")
                    .Width(_menuWidth)
                    .SetName("_menuBack")
                    .AppendTo(*this)
                    .Ref();
    selectedButton_ = UI::New<UI::TexturedRect>()
                          ->SetSprite(main["tabmenu.button"])
                          .Style("top:0;z-index:2;")
                          .SetName("_selectedButton")
                          .AppendTo(*this)
                          .Ref();
    for (size_t j = 0; j < _labelText.size(); ++j) {
        auto button = UI::New<TabMenuButton>(_labelText[j]);
        button->Center(ButtonCentre(static_cast<int>(j))).AppendTo(*this);
        const int index = static_cast<int>(j);
        // The index is copied into the action, so each button reports its own position; the menu
        // is held weakly because the buttons belong to it.
        button->SetAction(core::Weakly(this, [index](TabMenu& self) { self.TabTapped(index); }));
        _menuButtons.push_back(button);
    }
    // The first tab is marked directly, matching the initial currentSelected of 0, so the page
    // opens without a slide, a sound or a signal.
    _menuButtons.front()->SelectButton();
    selectedButton_->Center(ButtonCentre(0));
}

TabMenu& TabMenu::SetSwitchDelay(float delaySeconds) {
    // The delay must be above 0.5 s to be taken; 0.5 or less leaves the earlier value, which is 0
    // at the start.
    if (delaySeconds > kMinSwitchDelaySeconds) _switchDelay = delaySeconds;
    return *this;
}

void TabMenu::TabTapped(int index) {
    if (index == currentSelected) return;
    const double now = Nimbra::Common::Clocks::RealTime();
    // A refused tap does not restart the wait. With a delay of 1 s and a switch at 10.0, a tap at
    // 10.6 is dropped and one at 11.0 is accepted.
    if (now - _lastSwitch < static_cast<double>(_switchDelay)) return;
    _lastSwitch = now;
    SelectButton(index);
    // Raised after SelectButton, so listeners already see the new index in currentSelected.
    OnMenuButtonAction.Raise(index);
    Nimbra::Common::SoundManager::PlayIntarface(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(kSwitchSound));
}

// The old tab is found through currentSelected, so it must be restyled before that field is
// overwritten. Neither the delay nor _lastSwitch is touched here.
void TabMenu::SelectButton(int index) {
    if (TabMenuButton* current = (*this)[currentSelected]) current->UnselectButton();
    currentSelected = index;
    if (TabMenuButton* next = (*this)[index]) next->SelectButton();
    selectedButton_->StopAnimation(false);
    selectedButton_->Animate(kSlideSeconds, {core::Make<UI::Animations::Center>(ButtonCentre(index))});
}

// Stops events at the buttons only; SelectButton still works from code while they are blocked.
void TabMenu::BlockButtons() {
    for (auto& b : _menuButtons)
        b->IgnoreEvents(true);
}

void TabMenu::UnlockButtons() {
    for (auto& b : _menuButtons)
        b->IgnoreEvents(false);
}

TabMenuButton& TabMenu::GetButton(int index) const {
    if (index < 0 || index >= buttonsCount())
        throw std::out_of_range("TabMenu has no tab " + std::to_string(index));
    return *_menuButtons[static_cast<size_t>(index)];
}

// Gives null instead of throwing for an index outside the strip, which is why SelectButton tests
// both results.
TabMenuButton* TabMenu::operator[](int index) const {
    return index >= 0 && index < buttonsCount() ? _menuButtons[static_cast<size_t>(index)].Get() : nullptr;
}

} // namespace Tarvok::GUI::Helpers
