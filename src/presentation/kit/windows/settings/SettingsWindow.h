#pragma once
// The settings window: a title, three tabs (common, graphic, information) over the
// chosen tab's panel, a quit button where the platform can end the game, and the
// application's name and version.
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"

namespace Tarvok::GUI::Helpers {
class IconedLabel;
class TabMenu;
} // namespace Tarvok::GUI::Helpers

namespace Tarvok::GUI::Components {

class BottomQuitButton;

class SettingsWindow : public SceneOverridedWindow {
public:
    static constexpr int kDepth = 800;

    SettingsWindow()
        : SceneOverridedWindow(true) {}
    ~SettingsWindow() override;

    std::string WindowsName() const override { return "Settings"; }
    void SwitchSection(int sectionIndex);
    // In the home environment the game ends, where it can; elsewhere the window closes.
    void Quit();

    Helpers::TabMenu& tabs() const { return *_hangarMenu; }
    Nimbra::UI::Element* currentSection() const { return _currentSubSection.Get(); }
    // None where the platform cannot end the game.
    BottomQuitButton* quitButton() const { return quitButton_.Get(); }

protected:
    void SetUp() override;

private:
    core::Ref<Helpers::IconedLabel> titleSettings_;
    core::Ref<Helpers::TabMenu> _hangarMenu;
    core::Ref<Nimbra::UI::Element> _currentSubSection;
    core::Ref<BottomQuitButton> quitButton_;
};

} // namespace Tarvok::GUI::Components
