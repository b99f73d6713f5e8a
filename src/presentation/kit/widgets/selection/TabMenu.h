/*
 * Declares the tab strip and the button it is made of. The strip holds the buttons, the highlight
 * and the selection, while a button knows just its caption and its tap controller and learns its
 * action from the strip. Both create their children in SetUp, so the accessors that return
 * references are valid only after it.
 */
#pragma once
// The strip of two or three tabs at the top of the hangar, shop, storage and
// settings pages: a highlight slides under the selected tab, a tap on another tab
// selects it and tells the page, unless it comes sooner than the switch delay.
#include "core/Signal.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace Nimbra::UI {
class Label;
class StretchHorizontal;
class TexturedRect;
} // namespace Nimbra::UI

namespace Tarvok::GUI::Components {
class TapController;
}

namespace Tarvok::GUI::Helpers {

class TabMenuButton : public Nimbra::UI::Chain<TabMenuButton, Nimbra::UI::Rect>,
                      public Components::IInteractable {
public:
    static constexpr float SELECTED_FONT_SIZE = 44.0f;
    static constexpr float UNSELECTED_FONT_SIZE = 40.0f;
    static constexpr float kWidthPoints = 330.0f;
    // SetActive uses the colour part of this and ignores its alpha.
    static constexpr core::Vec4 kInactiveCaption{0.58f, 0.58f, 0.58f, 1.0f};

    explicit TabMenuButton(std::string labelTextID)
        : _labelTextID(std::move(labelTextID)) {}

    void SetAction(std::function<void()> action);
    void SelectButton();
    void UnselectButton();
    void SetActive(bool active);
    bool active() const;

    // Pressing and releasing leave the look of a tab unchanged; its caption is restyled by
    // selection and by SetActive.
    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }
    Components::TapController& tapController() const { return *tapController_; }
    Nimbra::UI::Label& label() const { return *label_; }

protected:
    void SetUp() override;

private:
    std::string _labelTextID;
    Components::TapController* tapController_ = nullptr;
    core::Ref<Nimbra::UI::Label> label_;
};

class TabMenu : public Nimbra::UI::Chain<TabMenu, Nimbra::UI::Rect> {
public:
    static constexpr float BUTTON_WIDTH = 330.0f;
    // Distance between neighbouring centres. At 330 the tabs touch, as they are 330 wide; the 390
    // used for two tabs leaves a gap of 60.
    static constexpr float BUTTON_OFFSET = 330.0f;
    static constexpr float BUTTON_OFFSET_2 = 390.0f;
    // Three tabs span 990 points, so this back reaches 12.5 beyond them on each side; two tabs
    // span 720 and the 753 back reaches 16.5.
    static constexpr float MENU_WIDTH = 1015.0f;
    static constexpr float MENU_WIDTH_2 = 753.0f;
    static constexpr float kMinSwitchDelaySeconds = 0.5f;

    TabMenu(std::string labelTextID1, std::string labelTextID2, std::string labelTextID3);
    TabMenu(std::string labelTextID1, std::string labelTextID2);
    ~TabMenu() override;

    TabMenu& SetSwitchDelay(float delaySeconds);
    void SelectButton(int index);
    void BlockButtons();
    void UnlockButtons();
    // Throws std::out_of_range for an index that is not a tab.
    TabMenuButton& GetButton(int index) const;
    TabMenuButton* operator[](int index) const;
    // Zero until SetUp has filled the list, so before that GetButton throws for every index.
    int buttonsCount() const { return static_cast<int>(_menuButtons.size()); }

    // Carries the index of the newly selected tab and is raised for accepted taps, not for
    // SelectButton calls.
    core::Signal<int> OnMenuButtonAction;
    // Change it through SelectButton: writing it directly would leave the old caption enlarged and
    // the highlight behind.
    int currentSelected = 0;

protected:
    void SetUp() override;

private:
    float ButtonCentre(int index) const;
    void TabTapped(int index);

    // Two or three entries, set by the constructor; their number picks the spacing and the width
    // of the back.
    std::vector<std::string> _labelText;
    float _buttonOffset = BUTTON_OFFSET;
    float _menuWidth = MENU_WIDTH;
    // Real-time clock reading of the last accepted tap, in seconds, compared with _switchDelay.
    double _lastSwitch = 0.0;
    float _switchDelay = 0.0f;
    std::vector<core::Ref<TabMenuButton>> _menuButtons;
    core::Ref<Nimbra::UI::TexturedRect> selectedButton_;
    core::Ref<Nimbra::UI::StretchHorizontal> menuBack_;
};

} // namespace Tarvok::GUI::Helpers
