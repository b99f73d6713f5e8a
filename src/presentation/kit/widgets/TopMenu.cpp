/*
 * Builds two kinds of choice rows and keeps one entry marked in each. A tap on a tab passes
 * through Tapped, which drops repeated and too quick taps, then moves the mark and raises the
 * signal. A tap on a radio item goes straight to SelectItem, which does both. Tabs are numbered
 * from 0 and radio positions from 1, though both index operators count from 0. Adding an entry
 * centres the whole row again.
 */
#include "presentation/kit/widgets/TopMenu.h"

#include "core/Deferred.h"
#include "framework/common/Clocks.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

#include <stdexcept>

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
constexpr float kButtonStepPoints = 370.0f;
constexpr float kPressedOpacity = 0.7f;
} // namespace

TopMenuButton::TopMenuButton(std::string labelTextID)
    : Chain(Components::ButtonStyles::BlueButton, 36.0f, std::move(labelTextID), true) {}

TopMenuButton::~TopMenuButton() = default;

void TopMenuButton::SetUp() {
    Chain::SetUp();
    Width(360.0f);
    SetName("button: " + label().text());
    selectedMarkIcon_ = UI::New<UI::TexturedRect>()
                            ->SetSprite(UI::Atlas::Sprite("buttons", "mark.selected"))
                            .Style("right:25;bottom:25;z-index:10;")
                            .AppendTo(*this)
                            .Hide()
                            .Ref();
}

// Changes only the look of this button. The menu's own index is not touched, so a switch of tabs
// has to go through TopMenu::SelectButton.
void TopMenuButton::SelectButton() {
    SetSprite(buttonStyle().pressedSprite, buttonStyle().spriteWidth);
    selectedMarkIcon_->Show();
}

void TopMenuButton::UnselectButton() {
    SetSprite(buttonStyle().activeSprite, buttonStyle().spriteWidth);
    selectedMarkIcon_->Hide();
}

TopMenu::~TopMenu() = default;

void TopMenu::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:200;top:250;center:0;").SetName("TopMenu");
}

TopMenu& TopMenu::SetSwitchDelay(float delaySeconds) {
    // A delay of 0.5 seconds or less is ignored and the earlier value stays.
    if (delaySeconds > 0.5f) _switchDelay = delaySeconds;
    return *this;
}

TopMenu& TopMenu::AddButton(const std::string& labelTextID) {
    auto button = UI::New<TopMenuButton>(labelTextID);
    button->Width(_buttonsWidth).Style("top:30;z-index:5;").AppendTo(*this);
    _menuButtons.push_back(button);
    const int count = buttonsCount();
    // Spreads all buttons evenly around the middle again, since each new one shifts the rest: two
    // stand at -185 and 185, three at -370, 0 and 370.
    for (int i = 0; i < count; ++i)
        _menuButtons[static_cast<size_t>(i)]->Center(kButtonStepPoints * static_cast<float>(i) -
                                                     kButtonStepPoints * 0.5f *
                                                         static_cast<float>(count - 1));
    // The first button starts out marked to agree with currentSelected, which begins at 0.
    if (count == 1) button->SelectButton();
    button->Appear();
    const int index = count - 1;
    // The index can be captured for good because buttons are only ever added at the end. The weak
    // binding keeps the button from holding its menu alive.
    button->SetAction(core::Weakly(this, [index](TopMenu& self) { self.Tapped(index); }), false);
    return *this;
}

// Handles a tap on the button at this 0-based index. The selected button is passed over before the
// clock is read, so tapping it does not start a new delay.
void TopMenu::Tapped(int index) {
    if (index == currentSelected) return;
    const double now = Nimbra::Common::Clocks::RealTime();
    if (now - _lastSwitch < static_cast<double>(_switchDelay)) return;
    // Stored for accepted switches only, so refused taps do not lengthen the wait.
    _lastSwitch = now;
    // The selection moves before the signal is raised, so a listener already reads the new index
    // in currentSelected.
    SelectButton(index);
    OnMenuButtonAction.Raise(index);
}

TopMenuButton& TopMenu::GetButton(int index) const {
    if (index < 0 || index >= buttonsCount())
        throw std::out_of_range("TopMenu has no button " + std::to_string(index));
    return *_menuButtons[static_cast<size_t>(index)];
}

// Gives nullptr for an index outside the row, where GetButton throws. SelectButton relies on this
// to skip a missing button.
TopMenuButton* TopMenu::operator[](int index) const {
    return index >= 0 && index < buttonsCount() ? _menuButtons[static_cast<size_t>(index)].Get() : nullptr;
}

// Moves the mark without raising OnMenuButtonAction and without regard to the switch delay. An
// index outside the row is stored too and leaves no button marked.
void TopMenu::SelectButton(int index) {
    if (TopMenuButton* current = (*this)[currentSelected]) current->UnselectButton();
    currentSelected = index;
    if (TopMenuButton* next = (*this)[index]) next->SelectButton();
}

// Stops input only; SelectButton still works from code while the buttons are blocked.
void TopMenu::BlockButtons() {
    for (auto& b : _menuButtons)
        b->IgnoreEvents(true);
}

void TopMenu::UnlockButtons() {
    for (auto& b : _menuButtons)
        b->IgnoreEvents(false);
}

RadioLabel::~RadioLabel() = default;

void RadioLabel::SetUp() {
    Chain::SetUp();
    Size(RadioMenu::ITEM_WIDTH, RadioMenu::ITEM_HEIGHT).SetName("RadioItem");
    mark_ = UI::New<UI::TexturedRect>()
                ->SetSprite(UI::Atlas::Sprite("main", "radio.mark.unselected"))
                .Style("top:96;center:0;width:44;height:44;")
                .SetName("_mark")
                .AppendTo(*this)
                .Ref();
    label_ = UI::New<IconedLabel>(UIParams::titleFont(), UI::Unit(60.0f, UI::UnitType::points),
                                  UI::TextAlign::center, UI::TextVAlign::top);
    // The label ignores events so that it does not take taps meant for the item beneath it.
    label_->Style("width:100%;top:15;center:0;").SetName("_label").IgnoreEvents(true).AppendTo(*this);
    tapController_ = &AddComponent<Components::TapController>();
    tapController_->Active = true;
}

RadioLabel& RadioLabel::SetText(const std::string& text) {
    label_->SetText(text);
    return *this;
}

RadioLabel& RadioLabel::SetText(const std::string& text, const UI::AtlasSprite& iconSprite,
                                UI::Unit verticalOffset, UI::Unit horizontalOffset) {
    label_->SetIconedText(text, iconSprite, verticalOffset, horizontalOffset);
    return *this;
}

// Sets the flag and the sprite of this item alone; RadioMenu::SelectItem is what unmarks the
// previous one.
void RadioLabel::SetSelect() {
    selected_ = true;
    mark_->SetSprite(UI::Atlas::Sprite("main", "radio.mark.selected"));
}

void RadioLabel::SetUnselect() {
    selected_ = false;
    mark_->SetSprite(UI::Atlas::Sprite("main", "radio.mark.unselected"));
}

void RadioLabel::Hover() {
    mark_->SetOpacity(kPressedOpacity);
    label_->SetOpacity(kPressedOpacity);
}

void RadioLabel::Out() {
    mark_->SetOpacity(1.0f);
    label_->SetOpacity(1.0f);
}

RadioMenu::~RadioMenu() = default;

void RadioMenu::SetUp() {
    Chain::SetUp();
    Size(ITEM_WIDTH, ITEM_HEIGHT).SetName("RadioMenu");
}

// Adds the item at the right end, widens the menu and centres the row again: three items need 780
// and stand at -260, 0 and 260. The item's SetUp must have run before its tap controller is used
// below.
RadioMenu& RadioMenu::AddItem(core::Ref<RadioLabel> item) {
    item->Top(0.0f).AppendTo(*this);
    _items.push_back(item);
    const int count = static_cast<int>(_items.size());
    Width(ITEM_WIDTH * static_cast<float>(count));
    for (int i = 0; i < count; ++i)
        _items[static_cast<size_t>(i)]->Center(ITEM_WIDTH * static_cast<float>(i) -
                                               ITEM_WIDTH * 0.5f * static_cast<float>(count - 1));
    // Here count is the new item's position from 1. SelectItem refuses positions that do not exist
    // yet, so this matches only for the first item.
    if (count == _selectedIndex) item->SetSelect();
    item->tapController().SetAction(core::Weakly(this, [count](RadioMenu& self) { self.SelectItem(count); }),
                                    false);
    return *this;
}

RadioMenu& RadioMenu::SelectItem(int index) {
    const int count = static_cast<int>(_items.size());
    if (index > count || index < 1) return *this;
    // The old item is unmarked before the new one is marked. When both are the same item it
    // therefore ends up marked, and OnSelect is raised again.
    if (RadioLabel* current = (*this)[_selectedIndex - 1]) current->SetUnselect();
    if (RadioLabel* next = (*this)[index - 1]) next->SetSelect();
    _selectedIndex = index;
    OnSelect.Raise(index);
    return *this;
}

// Counts from 0, unlike SelectItem, hence the subtraction of 1 at the calls above.
RadioLabel* RadioMenu::operator[](int index) const {
    return index >= 0 && index < static_cast<int>(_items.size()) ? _items[static_cast<size_t>(index)].Get()
                                                                 : nullptr;
}

} // namespace Tarvok::GUI::Helpers
