/*
 * Declares the two strips and their entries. The entries draw their own selected state, while the
 * strips own them, hold the current index and report choices through a signal. TopMenu limits how
 * fast taps may switch tabs and stays silent when code selects one; RadioMenu has no delay and
 * reports every valid selection, whether from a tap or from code.
 */
#pragma once
// The older menu strips: a row of blue tab buttons with a selected mark, and a row
// of radio items numbered from 1.
#include "core/Signal.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/elements/Rect.h"

#include <string>
#include <vector>

namespace Tarvok::GUI::Helpers {

class TopMenuButton : public Nimbra::UI::Chain<TopMenuButton, Components::LabelButton> {
public:
    explicit TopMenuButton(std::string labelTextID);
    ~TopMenuButton() override;
    void SelectButton();
    void UnselectButton();
    Nimbra::UI::TexturedRect& selectedMarkIcon() const { return *selectedMarkIcon_; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::TexturedRect> selectedMarkIcon_;
};

class TopMenu : public Nimbra::UI::Chain<TopMenu, Nimbra::UI::Rect> {
public:
    explicit TopMenu(Nimbra::UI::Unit buttonsWidth = Nimbra::UI::Unit(332.0f, Nimbra::UI::UnitType::points))
        : _buttonsWidth(buttonsWidth) {}
    ~TopMenu() override;

    TopMenu& SetSwitchDelay(float delaySeconds);
    TopMenu& AddButton(const std::string& labelTextID);
    // Throws std::out_of_range for a bad index.
    TopMenuButton& GetButton(int index) const;
    // Returns nullptr when no button has this index.
    TopMenuButton* operator[](int index) const;
    int buttonsCount() const { return static_cast<int>(_menuButtons.size()); }
    void SelectButton(int index);
    void BlockButtons();
    void UnlockButtons();

    // Carries the 0-based index of a tab, and is raised only for taps that got past the repeat and
    // delay checks.
    core::Signal<int> OnMenuButtonAction;
    // Writing this directly leaves the marks as they were; SelectButton keeps both in step.
    int currentSelected = 0;

protected:
    void SetUp() override;

private:
    void Tapped(int index);

    Nimbra::UI::Unit _buttonsWidth;
    // Time of the last accepted tap in seconds on the real-time clock, compared with _switchDelay.
    double _lastSwitch = -1.0;
    float _switchDelay = 1.0f;
    std::vector<core::Ref<TopMenuButton>> _menuButtons;
};

// One radio item: a mark under a text. As an IInteractable it supplies Hover and Out, which dim
// and restore mark and label together.
class RadioLabel : public Nimbra::UI::Chain<RadioLabel, Nimbra::UI::Rect>, public Components::IInteractable {
public:
    ~RadioLabel() override;
    RadioLabel& SetText(const std::string& text);
    RadioLabel& SetText(const std::string& text, const Nimbra::UI::AtlasSprite& iconSprite,
                        Nimbra::UI::Unit verticalOffset, Nimbra::UI::Unit horizontalOffset);
    void SetSelect();
    void SetUnselect();
    void Out() override;
    void Hover() override;
    Nimbra::UI::Element& RefElement() override { return *this; }
    Components::TapController& tapController() const { return *tapController_; }
    bool selected() const { return selected_; }

protected:
    void SetUp() override;

private:
    // Points to the component added in SetUp and is null before that, so tapController() must not
    // be called earlier.
    Components::TapController* tapController_ = nullptr;
    core::Ref<IconedLabel> label_;
    core::Ref<Nimbra::UI::TexturedRect> mark_;
    bool selected_ = false;
};

class RadioMenu : public Nimbra::UI::Chain<RadioMenu, Nimbra::UI::Rect> {
public:
    static constexpr float ITEM_WIDTH = 260.0f;
    static constexpr float ITEM_HEIGHT = 160.0f;

    ~RadioMenu() override;
    RadioMenu& AddItem(core::Ref<RadioLabel> item);
    // Positions count from 1; one past the items is ignored.
    RadioMenu& SelectItem(int index);
    RadioLabel* operator[](int index) const;
    int selectedIndex() const { return _selectedIndex; }
    // Assigning goes through SelectItem, so it raises OnSelect and ignores positions out of range.
    void selectedIndex(int index) { SelectItem(index); }

    core::Signal<int> OnSelect;

protected:
    void SetUp() override;

private:
    // Counts from 1 and holds 1 even while the menu is empty, which is why the first item added
    // becomes the selected one.
    int _selectedIndex = 1;
    std::vector<core::Ref<RadioLabel>> _items;
};

} // namespace Tarvok::GUI::Helpers
