/*
 * Builds the contents of the settings tabs and joins them to the preferences, the service
 * addresses and the game's own texts. In the common panel the switcher's state drives everything
 * about the control type: each report sets the glows and, when the type differs from the stored
 * one, writes and saves it. In the information panel the taps lead to OpenText, at once or after
 * an address fails, except for the rating button, which has its own window. Positions are fixed
 * offsets from the panel's top, so making one row taller means moving those below it.
 */
#include "presentation/kit/windows/settings/SettingsPanels.h"

#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/social/SocialNetworks.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "framework/game/GamePrefs.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/notices/SaveNotices.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/services/KitServices.h"
#include "presentation/kit/widgets/selection/Switcher.h"
#include "presentation/kit/windows/RateWindow.h"
#include "presentation/kit/windows/TextWindow.h"
#include "presentation/kit/windows/settings/AuthPanel.h"
#include "presentation/kit/windows/settings/LanguageSlider.h"
#include "presentation/kit/windows/settings/LinkLabel.h"
#include "presentation/kit/windows/settings/SettingsTittle.h"
#include "presentation/kit/windows/settings/VolumeRows.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;
using Emvironments::Battle::SettingsTittle;
using Game::ControllType;
using Helpers::Switcher;
using Helpers::SwitcherState;

namespace {

// The profile's account connectors; none before a profile exists (tests, tools).
std::vector<core::Ref<Progress::SocialConnector>> SignInConnectors() {
    if (!Progress::Game::HasState()) return {};
    return Progress::Game::State().Social().Connectors();
}

constexpr const char* kPanelStyle = "width:100%;height:2000;top:400;";
// The alpha of 0.15 keeps the glow faint, so what lies behind it shows through.
constexpr core::Vec4 kGlowTint{1.0f, 0.9608f, 0.4118f, 0.15f};

// The key goes straight to T's constructor, so T must be a widget that can be made from a string
// key alone.
template <class T>
T& Titled(UI::Element& parent, const char* key, float top) {
    auto& title = UI::New<T>(key)->AppendTo(parent);
    title.Top(top);
    return title;
}

core::Ref<UI::Panel> Glow(UI::Element& parent, const char* name, const char* style) {
    return UI::New<UI::Panel>(UI::Unit(60.0f, UI::UnitType::points))
        ->SetSprite(UI::Atlas::Sprite("main", "slot.back.glow"), UI::Unit(24.0f))
        .SetColor(kGlowTint)
        .Style(style)
        .SetName(name)
        .AppendTo(parent)
        .Ref();
}

core::Ref<engine::AudioClip> Clip(const char* path) {
    return Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(path);
}

// No handle comes back: the parent holds the button, and whatever sets one button apart has to be
// passed in here.
void InfoButton(UI::Element& parent, const char* key, const char* style, const char* name,
                std::function<void()> action) {
    auto& button = UI::New<Components::LabelButton>(Components::ButtonStyles::LightBlueButton, 32.0f, key,
                                                    true, UIParams::titleFont())
                       ->Style(style)
                       .SetName(name)
                       .AppendTo(parent);
    button.SetAction(std::move(action), false);
    button.Appear();
}

// A text that comes with the game, over the settings; the data folder fills its {0}.
void OpenText(const std::string& titleKey, const std::string& textKey, bool withFolder) {
    // While a window may not open, the tap does nothing at all, and the folder is not looked up
    // either.
    if (!Components::PopUpWindow::isSafeToOpen()) return;
    std::vector<std::string> args;
    // Asked for at each opening, so on a page the words come in the language current at that
    // moment. With the flag off the list stays empty, which suits texts without a placeholder.
    if (withFolder) args.push_back(InformationSettings::FolderText());
    UI::New<Components::TextWindow>(titleKey, textKey, std::move(args));
}

// The address the player is sent to when one is set and opens; the game's own text
// otherwise, so the tap is never lost.
std::function<void()> AddressOrText(std::string KitServices::*address, const char* titleKey,
                                    const char* textKey) {
    // The capture is a pointer to the member, not the address itself: it is read at the tap, so an
    // address set after the panel was built still counts. The two keys stay bare pointers and must
    // outlive the button, as string literals and the class constants do.
    return [address, titleKey, textKey] {
        const std::string& where = KitServices::Get().*address;
        if (!where.empty() && KitServices::OpenAddress(where)) return;
        OpenText(titleKey, textKey, true);
    };
}

} // namespace

CommonSettings::~CommonSettings() = default;

void CommonSettings::SetUp() {
    Chain::SetUp();
    Style(kPanelStyle).SetName("CommonSettings");
    UI::New<AuthPanel>(SignInConnectors())->Style("top:0;").AppendTo(*this);
    Titled<SettingsTittle>(*this, "settings.sound", 377);
    UI::New<Emvironments::Battle::MusicVolumeSlider>()->Center(0.0f).Top(537.0f).AppendTo(*this);
    UI::New<Emvironments::Battle::AudioVolumeSlider>()->Center(0.0f).Top(693.0f).AppendTo(*this);
    Titled<SettingsTittle>(*this, "settings.controls", 865);
    auto& holder = UI::New<UI::Rect>()
                       ->Style("top:982;center:0;width:100%;height:350;")
                       .SetName("controls holder")
                       .AppendTo(*this);
    const Game::GamePrefs* prefs = KitServices::Prefs();
    // Any type other than Swipes starts the switcher on the right; missing preferences start it on
    // the left, as swipes.
    const bool direct = prefs && prefs->config.ControlType != ControllType::Swipes;
    controlsSwitcher_ = UI::New<Switcher>(direct ? SwitcherState::Right : SwitcherState::Left);
    controlsSwitcher_->Style("center:0;top:50;").AppendTo(holder);
    // Each glow is 350 wide: this one spans -450 to -100 and its twin 100 to 450, which leaves 200
    // in the middle for the switcher.
    swipesButtonGlow_ = Glow(holder, "_swipesButtonGlow", "top:0;center:-275;width:350;height:350;");
    directButtonGlow_ = Glow(holder, "_directButtonGlow", "top:0;center:275;width:350;height:350;");
    const UI::Atlas& buttons = UI::Atlas::Get("buttons");
    swipesImage_ = UI::New<UI::TexturedRect>()
                       ->SetSprite(buttons["controls.2"])
                       .Style("top:50;center:-275;z-index:5;")
                       .SetName("_swipesImage")
                       .AppendTo(holder)
                       .Ref();
    directImage_ = UI::New<UI::TexturedRect>()
                       ->SetSprite(buttons["controls.1"])
                       .Style("top:50;center:275;z-index:5;")
                       .SetName("_directImage")
                       .AppendTo(holder)
                       .Ref();
    // The panel is first dressed for swipes. If Direct is stored, the switcher's first report,
    // Right, swaps the two glows.
    directButtonGlow_->Hide();
    // The pictures serve as the switcher's adapters, so they have to exist by now. Left must stay
    // swipes and right direct, to match the state mapping in the handler below.
    controlsSwitcher_->BindLeftAdapter(*swipesImage_);
    controlsSwitcher_->BindRightAdapter(*directImage_);
    controlsSwitcher_->SetSounds(Clip("sound/gui/settings_mode_switcher_click"),
                                 Clip("sound/gui/settings_mode_switcher_switch"));
    // Bound after both glows are made, because the handler uses them at every report, the first
    // included. It captures the panel as a plain pointer and so relies on the binding ending with
    // the panel.
    BindWhileAlive(*this, controlsSwitcher_->State(), [this](SwitcherState state) {
        const bool right = state == SwitcherState::Right;
        if (right) {
            directButtonGlow_->Show();
            swipesButtonGlow_->Hide();
        } else {
            swipesButtonGlow_->Show();
            directButtonGlow_->Hide();
        }
        // The switcher reports its first state as the panel opens: only a change is written.
        Game::GamePrefs* p = KitServices::Prefs();
        // With Direct stored, the first report is Right, the types match and nothing is saved. A
        // move to the left then gives Swipes, which differs, so the config changes and is saved.
        // Without this test each opening of the panel would write the preferences.
        const ControllType type = right ? ControllType::Direct : ControllType::Swipes;
        if (!p || p->config.ControlType == type) return;
        p->config.ChangeControllType(type);
        KitServices::SavePrefs();
    });
    Titled<SettingsTittle>(*this, "settings.language", 1335);
    // The slider is 300 high, so from 1400 it ends at 1700, within the panel's height of 2000.
    UI::New<Components::LanguageSlider>()->AppendTo(*this).Top(1400.0f);
}

// Has a frame and no rows, so that the graphic tab has a section of its own to stand for it.
void GraphicSettings::SetUp() {
    Chain::SetUp();
    Style(kPanelStyle).SetName("GraphicSettings");
}

// The browser case is tested first, so no path is asked for there. Elsewhere the path is broken
// into lines by the helper of SaveUnreadableWindow, with this window's own limit of 40 characters.
std::string InformationSettings::FolderText() {
    // A page's files lie in the browser's storage for the site, which has no path.
    if (KitServices::FilesInBrowser()) return Nimbra::Common::Localization::GetString(kPageFolderKey);
    return Components::SaveUnreadableWindow::FolderLines(Nimbra::Common::PersistentData::Folder().string(),
                                                         kFolderLineChars);
}

// None of the widgets is kept in a field, since nothing here changes them later. Whether a rating
// can be asked for is settled once, at setup, and looked at again only when the panel is next
// built.
void InformationSettings::SetUp() {
    Chain::SetUp();
    Style(kPanelStyle).SetName("InformationSettings");
    Titled<SettingsTittle>(*this, "settings.gdrp", 0);
    InfoButton(*this, "settings.gdrp.datarequest", "width:370;height:140;center:-360;top:120;z-index:3;",
               "_dataRequestButton", [] { OpenText("settings.gdrp", kDataRequestTextKey, true); });
    InfoButton(*this, "settings.gdrp.datadeletion", "width:370;height:140;center:0;top:120;z-index:3;",
               "_dataDeletionButton",
               [] { OpenText("settings.gdrp.datadeletion", kDataDeletionTextKey, true); });
    // This text names no data folder, so it is opened without arguments, unlike the two before it.
    InfoButton(*this, "settings.gdrp.thirdparties", "width:370;height:140;center:360;top:120;z-index:3;",
               "_thirDpartiesButton",
               [] { OpenText("settings.gdrp.thirdparties", kThirdPartiesTextKey, false); });
    Titled<SettingsTittle>(*this, "settings.feedback", 380);
    // Asking for a rating needs a store page to send the player to; without it the
    // other two share the row's middle.
    const bool rate = Components::RateWindow::CanAsk();
    // With three buttons the centres are -360, 0 and 360; with two they are -180 and 180. The
    // spacing stays 360 and the row stays centred in both cases. The same flag decides these
    // places and the third button, so they cannot disagree.
    InfoButton(*this, "settings.feedback.support",
               rate ? "width:370;height:140;center:-360;top:500;z-index:3;"
                    : "width:370;height:140;center:-180;top:500;z-index:3;",
               "_supportButton",
               AddressOrText(&KitServices::supportAddress, "settings.feedback.support", kSupportTextKey));
    InfoButton(*this, "settings.feedback.faq",
               rate ? "width:370;height:140;center:0;top:500;z-index:3;"
                    : "width:370;height:140;center:180;top:500;z-index:3;",
               "_faqButton", AddressOrText(&KitServices::faqAddress, "settings.feedback.faq", kFaqTextKey));
    if (rate)
        InfoButton(*this, "settings.feedback.rate", "width:370;height:140;center:360;top:500;z-index:3;",
                   "_rateButton", [] {
                       // Asked at the tap and not at setup, because whether a window may open
                       // depends on the moment.
                       if (Components::PopUpWindow::isSafeToOpen()) UI::New<Components::RateWindow>(nullptr);
                   });
    // The texts come with the game and open over the settings: no address to fail.
    auto link = [&](const char* name, const char* key, const char* style, const char* textKey) {
        auto& l = UI::New<Components::LinkLabel>(UI::Unit(54.0f, UI::UnitType::points), UI::TextAlign::center,
                                                 UI::TextVAlign::middle, UIParams::titleFont())
                      ->SetName(name)
                      .AppendTo(*this);
        // Gives only the place; the width and height come from the link's own setup.
        l.Style(style);
        // One key serves twice, as the link's text and as the title of the window it opens. The
        // action copies both pointers, because it outlives this helper, whose own captures are by
        // reference.
        l.SetTextByID(key).SetAction([key, textKey] { OpenText(key, textKey, false); });
    };
    link("_privatePolicyLink", "settings.button.privatePolicy", "top:820;center:0;", kPrivacyTextKey);
    link("_termsOfUseLink", "settings.button.termsOfUse", "top:1020;center:0;", kTermsTextKey);
}

} // namespace Tarvok::GUI
