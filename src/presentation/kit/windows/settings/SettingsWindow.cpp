/*
 * Frames the settings and keeps the chosen tab's panel under the tab menu. The menu's signal
 * carries an index to SwitchSection, which releases the old panel and builds a new one, so a panel
 * carries nothing over from one visit to the next. The quit button leads to Quit, which either
 * ends the application or closes the window.
 */
#include "presentation/kit/windows/settings/SettingsWindow.h"

#include "core/Deferred.h"
#include "framework/FApplication.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/services/KitServices.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/kit/windows/settings/SettingsPanels.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/GUI.h"
#include "ui/text/Font.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Helpers::IconedLabel;
using Helpers::TabMenu;

namespace {
constexpr core::Vec4 kTitleColor{0.9922f, 0.9647f, 0.6078f, 1.0f};
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::SetUp() {
    // The base setup has to come first, because the parts hidden below belong to it. The title
    // label is taken to exist, while the line and the glow may be absent.
    SceneOverridedWindow::SetUp();
    SetName("SettingsWindow");
    ZIndex(kDepth);
    titleLabel_->Hide();
    if (bottomLine_) bottomLine_->Hide();
    if (topGlow_) topGlow_->Hide();

    titleSettings_ = UI::New<IconedLabel>(UIParams::titleFont(), UI::Unit(65.0f, UI::UnitType::points),
                                          UI::TextAlign::center, UI::TextVAlign::top);
    titleSettings_->SetIconedTextByID(
        "settings.title", "<icon>string", UI::Atlas::Sprite("buttons", "button.setting"),
        UI::Unit(0.0f, UI::UnitType::points), UI::Unit(-5.0f, UI::UnitType::points));
    titleSettings_->SetColor(kTitleColor);
    titleSettings_->Style("top:95;center:0;").SetName("_titleSettings").AppendTo(*this);

    _hangarMenu = UI::New<TabMenu>("settings.common", "settings.graphic", "settings.information");
    _hangarMenu->Top(200.0f).AppendTo(*this);
    // The window holds the menu, so the menu's signal reaches the window weakly.
    _hangarMenu->OnMenuButtonAction.Connect(
        core::Weakly(this, [](SettingsWindow& self, int index) { self.SwitchSection(index); }));
    // Index 1 is the graphic tab, whose panel has no controls yet to show, so its button is made
    // inactive.
    _hangarMenu->GetButton(1).SetActive(false);
    // Built directly and not through SwitchSection, as there is no earlier panel to release.
    _currentSubSection = UI::New<CommonSettings>()->AppendTo(*this).Ref();

    // A button that could not end the game would leave it frozen on its last picture.
    if (KitServices::CanQuit()) {
        quitButton_ = UI::New<BottomQuitButton>(BottomQuitButtonStyle::Red);
        quitButton_->Style("right:0;bottom:125;z-index:10;").SetName("_quitButton").AppendTo(*this);
        // Quit can remove this window while the action of its own button is still running, hence
        // Keep here and not Weakly.
        quitButton_->SetAction(core::Keep(this, [](SettingsWindow& self) { self.Quit(); }));
    }

    const KitServices& services = KitServices::Get();
    // The named font is asked for only when a default font exists; otherwise the label is given
    // none.
    auto& version = UI::New<UI::Label>(UI::Font::HasDefault() ? UI::Font::Get("Jura") : nullptr,
                                       UI::Unit(UIParams::readableTextPoints, UI::UnitType::points),
                                       UI::TextAlign::center, UI::TextVAlign::middle)
                        ->Style("width:100%;center:0;bottom:100;color:#647172;")
                        .AppendTo(*this);
    version.SetLineHeight(1.25f);
    version.SetText(services.applicationId + " " + services.applicationVersion);
}

// The cases must follow the order of the keys given to TabMenu in SetUp. Choosing the section
// already shown builds it anew as well.
void SettingsWindow::SwitchSection(int sectionIndex) {
    UI::GUI::Release(_currentSubSection);
    switch (sectionIndex) {
    case 0:
        _currentSubSection = UI::New<GUI::CommonSettings>()->AppendTo(*this).Ref();
        break;
    case 1:
        _currentSubSection = UI::New<GUI::GraphicSettings>()->AppendTo(*this).Ref();
        break;
    case 2:
        _currentSubSection = UI::New<GUI::InformationSettings>()->AppendTo(*this).Ref();
        break;
    default:
        break;
    }
}

void SettingsWindow::Quit() {
    const KitServices& services = KitServices::Get();
    // The home check is an optional hook: when it is unset, the window just closes, as it does
    // outside the home environment.
    if (KitServices::CanQuit() && services.currentIsHome && services.currentIsHome()) {
        // The window goes before the application is told to end. A close hook from the services
        // takes precedence, and the framework's own Close is the fallback.
        Remove();
        if (services.closeApplication) {
            services.closeApplication();
        } else {
            Nimbra::FApplication::Close();
        }
        return;
    }
    Close();
}

} // namespace Tarvok::GUI::Components
