// The loading, settings and rate windows, lazy textures and item slots.
#include "presentation/kit/support/KitFixture.h"
#include "presentation/kit/support/ProfileFixture.h"

#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "driver/ElementLocator.h"
#include "engine/device/Preferences.h"
#include "framework/FApplication.h"
#include "framework/common/Utillities.h"
#include "framework/game/GamePrefs.h"
#include "framework/localization/Localization.h"
#include "framework/save/SaveHealth.h"
#include "framework/statistic/MetricsConnector.h"
#include "framework/statistic/MetricsController.h"
#include "framework/statistic/MetricsEvents.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/notices/SaveNotices.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/services/KitServices.h"
#include "presentation/kit/slots/ItemSlot.h"
#include "presentation/kit/widgets/selection/Switcher.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/kit/widgets/selection/VolumeConfigSlider.h"
#include "presentation/kit/windows/LoaderWindow.h"
#include "presentation/kit/windows/RateWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/kit/windows/TextWindow.h"
#include "presentation/kit/windows/settings/LanguageSlider.h"
#include "presentation/kit/windows/settings/LinkLabel.h"
#include "presentation/kit/windows/settings/SettingsPanels.h"
#include "presentation/kit/windows/settings/SettingsWindow.h"
#include "presentation/kit/windows/settings/VolumeRows.h"
#include "support/TempFolder.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Metrics.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI;
using namespace Tarvok::GUI::Components;
using Nimbra::Common::Localization;
using Tarvok::Common::LazyTexture;
using Tarvok::Common::LazyTextureState;
using KitWindows = KitFixture;

// The five seconds count from the loader's creation, not from the request to remove it. Asked at
// 2.0 s, it is still there at 4.9 s and gone at 5.1 s.
TEST_F(KitWindows, LoaderStaysFiveSecondsAndRunsItsCallback) {
    auto loader = UI::New<LoaderWindow>();
    EXPECT_EQ(loader->zIndex(), 700);
    // The loader registers no escape action of its own, so the count stays at zero while it is up.
    EXPECT_EQ(Env().EscapeActionCount(), 0);
    Run(2.0);
    int removed = 0;
    loader->TryRemove([&] { ++removed; });
    // The test lets go of its reference while the removal is pending. The callback must still
    // come, so it cannot depend on the caller keeping the loader.
    loader.Reset();
    Run(2.9);
    EXPECT_EQ(removed, 0);
    Run(0.2);
    EXPECT_EQ(removed, 1);

    // This loader has already outstayed its five seconds, so the request is met inside the call:
    // the callback has run and the window is removed with no frame in between.
    auto late = UI::New<LoaderWindow>();
    Run(5.1);
    late->TryRemove([&] { ++removed; });
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(late->IsRemoved());
}

// While the battle waits for a download the loader shows how far it has come: the
// share as the bytes come, or the amount while the total is not known, in the
// player's language; the fill grows with the share.
TEST_F(KitWindows, TheLoadersDownloadBarFollowsTheBytes) {
    // Bytes in a binary megabyte, 1024 * 1024, as the amounts handed to the loader are in bytes.
    constexpr double kMB = 1048576.0;
    auto loader = UI::New<LoaderWindow>();
    EXPECT_EQ(loader->download(), nullptr) << "no bar while nothing is awaited";
    struct Case {
        double loaded, total;
        float share;
        const char* figure;
    };
    // Starts below zero so that the first bar passes the comparison even with an empty fill.
    float lastWidth = -1.0f;
    // The rows run from the smallest share to the largest, because the width check below compares
    // each bar with the one before. A total of 0 means unknown: the share stays 0 and the figure
    // is the amount to one decimal, 3.46 as "3.5 MB". Percentages are cut, not rounded: 7.99 of 8
    // is 0.99875 and reads "99%", so "100%" waits for the last byte. More bytes than the total, 9
    // of 8, count as a full bar.
    for (const Case& c :
         {Case{0.0, 0.0, 0.0f, ""}, Case{3.46 * kMB, 0.0, 0.0f, "3.5 MB"}, Case{0.0, 8.0 * kMB, 0.0f, "0%"},
          Case{2.0 * kMB, 8.0 * kMB, 0.25f, "25%"}, Case{7.99 * kMB, 8.0 * kMB, 0.99875f, "99%"},
          Case{8.0 * kMB, 8.0 * kMB, 1.0f, "100%"}, Case{9.0 * kMB, 8.0 * kMB, 1.0f, "100%"}}) {
        loader->ShowDownload(c.loaded, c.total);
        // Gives the bar a few frames to take up the new share before its width is read.
        Run(0.05);
        DownloadProgress* bar = loader->download();
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->Share(), c.share) << c.loaded << " of " << c.total;
        EXPECT_EQ(bar->Figure(), c.figure) << c.loaded << " of " << c.total;
        EXPECT_GE(bar->fill().v2Size().x, lastWidth);
        lastWidth = bar->fill().v2Size().x;
    }
    // The last row went past its total, so this also shows that the fill stops at the groove's
    // edge.
    EXPECT_FLOAT_EQ(lastWidth, loader->download()->groove().v2Size().x) << "a full bar fills its groove";
    // The language is shared by the whole program. The second loader is made after the change so
    // that its bar is built in French, and English is put back at the end for the tests that
    // follow.
    Localization::ReloadLocalization("fr", "local/fr/strings/");
    auto french = UI::New<LoaderWindow>();
    french->ShowDownload(2.0 * kMB, 8.0 * kMB);
    EXPECT_EQ(french->download()->Figure(), "25 %");
    Localization::ReloadLocalization("en", "local/en/strings/");
}

// Six texts make up a cycle. The holders are made and removed one after another, yet each
// continues where the last stopped, so the position in the cycle lives outside the holder. The
// seventh starts the same order again.
TEST_F(KitWindows, AdviceRotatesThroughAShuffledCycleOnAFixedSchedule) {
    std::vector<std::string> firsts;
    for (int i = 0; i < 7; ++i) {
        auto holder = UI::New<AdviceHolder>();
        holder->AppendToRoot();
        // The text is copied, since the holder is removed before the texts are compared.
        firsts.push_back(holder->label().text());
        holder->Remove();
    }
    // Only the first six go into the set: six distinct texts mean that none comes twice within a
    // cycle, and the seventh is compared with the first separately.
    std::set<std::string> distinct(firsts.begin(), firsts.begin() + 6);
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_EQ(firsts[6], firsts[0]);
    auto holder = UI::New<AdviceHolder>();
    holder->AppendToRoot();
    const std::string first = holder->label().text();
    // The change falls between 5.9 s and 6.2 s after the holder was made. Neighbours in a cycle
    // differ, so a different text is a reliable sign of the step.
    Run(5.9);
    EXPECT_EQ(holder->label().text(), first);
    Run(0.3);
    EXPECT_NE(holder->label().text(), first);
}

// Gives each test its own empty folder, with new game preferences and player preferences behind
// the kit's services. The fixture owns both objects and the services get plain pointers to them,
// so nothing may use those pointers once the test is over.
class SettingsTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be asked for
        // here, or the rest would run on a fixture that is not ready.
        if (IsSkipped()) return;
        // The folder is set before the preferences are made, so prefs.sav lands in the temporary
        // folder, where the tests look for it.
        Nimbra::Common::PersistentData::SetFolder(folder);
        prefs = std::make_unique<Tarvok::Game::GamePrefs>();
        prefs->InitNew();
        player = std::make_unique<engine::Preferences>(folder / "player.json");
        KitServices::Get().gamePrefs = prefs.get();
        KitServices::Get().playerPrefs = player.get();
    }
    // Declared ahead of folder, which is initialised from it. Members are destroyed in reverse
    // order, so both preference objects are gone before the folder is.
    testing_support::TempFolder temp{"kit-settings"};
    std::filesystem::path folder = temp.Path();
    std::unique_ptr<Tarvok::Game::GamePrefs> prefs;
    std::unique_ptr<engine::Preferences> player;
};

TEST_F(SettingsTest, ControlsAndVolumesAreWrittenAtOnce) {
    // Set before the window is built, so the switcher has to read its side from the preferences:
    // Direct is the right one.
    prefs->config.ControlType = Tarvok::Game::ControllType::Direct;
    auto window = UI::New<SettingsWindow>();
    EXPECT_EQ(window->zIndex(), 800);
    auto* common = dynamic_cast<CommonSettings*>(window->currentSection());
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->controlsSwitcher().state(), Helpers::SwitcherState::Right);
    EXPECT_TRUE(common->directGlow().bVisible());
    EXPECT_FALSE(common->swipesGlow().bVisible());
    // Building the section puts the stored values into its switcher and sliders. A frame later
    // there must still be no file, or filling in the controls would count as a change by the
    // player.
    Frame();
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sav")) << "opening the settings wrote them";
    Tap(CentreOf(common->swipesImage()));
    EXPECT_EQ(prefs->config.ControlType, Tarvok::Game::ControllType::Swipes);
    EXPECT_TRUE(common->swipesGlow().bVisible());
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sav")) << "the new control was not written";
    // With the file from the control change out of the way, finding it again below proves that the
    // volume change wrote it.
    std::filesystem::remove(folder / "prefs.sav");
    auto* sound = common->GetChild<Tarvok::Emvironments::Battle::AudioVolumeSlider>(true);
    ASSERT_NE(sound, nullptr);
    sound->slider().SetValue(40);
    EXPECT_EQ(prefs->config.audioValume, 40);
    // The saved key is sndValume while the field is audioValume. The key is part of the stored
    // document, so renaming it would lose the volume in files already written.
    EXPECT_NE(prefs->Document().find("\"sndValume\":40"), std::string::npos) << prefs->Document();
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sav"));
}

// Starts from English and ends on it again. One step back wraps to French, one step forward from
// English gives Russian. Each step has to change the slider's code, the active localization and
// the stored preference together, without the window being opened again.
TEST_F(SettingsTest, LanguageWrapsPersistsAndRelabels) {
    auto window = UI::New<SettingsWindow>();
    auto* slider = window->GetChild<LanguageSlider>(true);
    ASSERT_NE(slider, nullptr);
    // Kept as a copy, because the tab's label is rewritten in place when the language changes.
    const std::string before = window->tabs().GetButton(0).label().text();
    slider->Slide(-1);
    EXPECT_EQ(slider->currentCode(), "fr");
    EXPECT_EQ(Localization::prefix(), "fr");
    EXPECT_EQ(player->GetString(LanguageSlider::kPreferenceKey), "fr");
    // Named in the language the page now speaks, as the labels around it are.
    EXPECT_EQ(slider->languageLabel().text(), "Français");
    EXPECT_NE(window->tabs().GetButton(0).label().text(), before);
    slider->Slide(1);
    EXPECT_EQ(slider->currentCode(), "en");
    EXPECT_EQ(Localization::prefix(), "en");
    EXPECT_EQ(slider->languageLabel().text(), "English");
    slider->Slide(1);
    EXPECT_EQ(slider->languageLabel().text(), "Русский");
    slider->Slide(-1);
    EXPECT_EQ(slider->languageLabel().text(), "English");
}

// Section 0 is the common panel, 1 the graphic one, which cannot be chosen, and 2 the information.
// The dynamic casts show that each switch puts a panel of the right type in place.
TEST_F(SettingsTest, TabsRebuildPanelsAndTheGraphicTabIsOff) {
    auto window = UI::New<SettingsWindow>();
    EXPECT_FALSE(window->tabs().GetButton(1).active());
    window->SwitchSection(2);
    EXPECT_NE(dynamic_cast<InformationSettings*>(window->currentSection()), nullptr);
    window->SwitchSection(0);
    EXPECT_NE(dynamic_cast<CommonSettings*>(window->currentSection()), nullptr);
    // Away from home, quitting closes only the window.
    window->Quit();
    EXPECT_TRUE(window->IsRemoved());
    int closes = 0;
    // At home the same call does two things: it asks the application to close and it removes the
    // window. The counter tells this apart from the case above, where only the window goes.
    KitServices::Get().currentIsHome = [] { return true; };
    KitServices::Get().closeApplication = [&] { ++closes; };
    auto home = UI::New<SettingsWindow>();
    home->Quit();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(home->IsRemoved());
}

// Every button of the information tab answers a tap with something the player sees:
// its page where an address is set and opens, else the text that comes with the game.
// Without a store page there is no rate button at all.
TEST_F(SettingsTest, EveryInfoButtonOpensItsTextOrIsNotShown) {
    // Both variables are captured by reference: opened collects the addresses asked for, and
    // changing opens further down makes the same callback refuse them.
    std::vector<std::string> opened;
    bool opens = true;
    KitServices::Get().openAddress = [&](std::string_view address) {
        opened.emplace_back(address);
        return opens;
    };
    // folder tells whether the text has a place for the save folder's name, and so how the
    // expected string is put together.
    struct Case {
        const char* button;
        const char* title;
        const char* text;
        bool folder;
    };
    const Case cases[] = {
        {"_dataRequestButton", "settings.gdrp", InformationSettings::kDataRequestTextKey, true},
        {"_dataDeletionButton", "settings.gdrp.datadeletion", InformationSettings::kDataDeletionTextKey,
         true},
        {"_thirDpartiesButton", "settings.gdrp.thirdparties", InformationSettings::kThirdPartiesTextKey,
         false},
        {"_supportButton", "settings.feedback.support", InformationSettings::kSupportTextKey, true},
        {"_faqButton", "settings.feedback.faq", InformationSettings::kFaqTextKey, false},
    };
    // Taps the button where the player would and gives the text window that is on top 0.3 s later.
    // It returns null both when the button is not shown and when something other than a text
    // window came up, so one assertion at the caller covers both.
    auto textOf = [&](const char* button) -> TextWindow* {
        auto* element = driver::FindShownElement(button);
        if (!element) return nullptr;
        Tap(CentreOf(*element));
        Run(0.3);
        return dynamic_cast<TextWindow*>(PopUpWindow::Current());
    };
    // Closes through the window's own button and waits until no pop-up is left, since the next tap
    // has to reach the settings underneath.
    auto close = [&](TextWindow& text) {
        Tap(CentreOf(*text.closeButton()));
        Run(0.5);
        EXPECT_TRUE(PopUpWindow::isSafeToOpen());
    };
    // With an empty folder text, the formatted strings below would agree without showing that any
    // folder was named.
    ASSERT_FALSE(InformationSettings::FolderText().empty());
    for (const char* language : {"en", "ru", "fr"}) {
        Localization::ReloadLocalization(language, std::string("local/") + language + "/strings/");
        // Built anew for each language, after the strings have been loaded, and removed at the end
        // of the turn so that the search by name cannot find a button of an earlier window.
        auto window = UI::New<SettingsWindow>();
        window->SwitchSection(2);
        Frame();
        EXPECT_EQ(driver::FindShownElement("_rateButton"), nullptr) << "no store page to rate on";
        for (const Case& c : cases) {
            TextWindow* text = textOf(c.button);
            ASSERT_NE(text, nullptr) << c.button << " in " << language;
            const std::string expected =
                c.folder ? Localization::GetFormatetString(c.text, InformationSettings::FolderText())
                         : Localization::GetString(c.text);
            // Both sides come from the same localization, so a text absent from a language could
            // look alike on both. The length and placeholder checks that follow are there for
            // that.
            EXPECT_EQ(text->textLabel().text(), expected) << c.button << " in " << language;
            // The title carries the pop-ups' own prefix in front of the localized string, so the
            // expected value has to add it as well.
            EXPECT_EQ(text->title()->text(), PopUpWindow::kBlockPrefix + Localization::GetString(c.title))
                << c.button;
            // A text the player can read whole: longer than a line, and by its own key.
            EXPECT_GT(text->textLabel().text().size(), 150u) << c.button << " in " << language;
            EXPECT_EQ(text->textLabel().text().find("{0}"), std::string::npos) << c.button;
            close(*text);
        }
        window->Remove();
        Frame();
    }
    Localization::ReloadLocalization("en", "local/en/strings/");
    // No address has been set so far, so not one of the fifteen taps, five buttons in three
    // languages, may have asked for a page.
    EXPECT_TRUE(opened.empty());

    // A page's files have no folder to name: the texts say where they are in words.
    KitServices::Get().filesInBrowser = [] { return true; };
    {
        // A block of its own, so that this window and the reference to its text end before the
        // window with addresses is made.
        auto window = UI::New<SettingsWindow>();
        window->SwitchSection(2);
        Frame();
        TextWindow* text = textOf("_dataRequestButton");
        ASSERT_NE(text, nullptr);
        // A reference into the label, valid only while the window stands, so both searches come
        // before close.
        const std::string& shown = text->textLabel().text();
        EXPECT_NE(shown.find(Localization::GetString(InformationSettings::kPageFolderKey)),
                  std::string::npos);
        // Searches for the last part of the temporary folder's path: a page's text must not show
        // even a piece of it.
        EXPECT_EQ(shown.find(folder.filename().string()), std::string::npos) << shown;
        close(*text);
        window->Remove();
        Frame();
    }
    // Takes the browser answer away again, so the remaining steps run as on a machine with a real
    // save folder.
    KitServices::Get().filesInBrowser = nullptr;

    // With pages named, the feedback buttons go there, and the rate button shows.
    KitServices::Get().storeAddress = "https://store.test/tarvok";
    KitServices::Get().supportAddress = "https://help.test/tarvok";
    // Made after the addresses were set, so that the information panel is built knowing them. The
    // rate button that was absent throughout the loop is expected further down.
    auto window = UI::New<SettingsWindow>();
    window->SwitchSection(2);
    Frame();
    auto* support = driver::FindShownElement("_supportButton");
    ASSERT_NE(support, nullptr);
    Tap(CentreOf(*support));
    Run(0.3);
    // The whole list is compared, so the address must have been asked for exactly once, and no
    // pop-up may have opened beside the page.
    EXPECT_EQ(opened, std::vector<std::string>{"https://help.test/tarvok"});
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());
    // A page that will not open still leaves the player the game's own help.
    opens = false;
    Run(1.0);
    // The same button now goes the other way: the callback answers false, and the text with the
    // folder's name comes up in place of the page.
    TextWindow* help = textOf("_supportButton");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->textLabel().text(), Localization::GetFormatetString(InformationSettings::kSupportTextKey,
                                                                        InformationSettings::FolderText()));
    close(*help);
    auto* rate = driver::FindShownElement("_rateButton");
    ASSERT_NE(rate, nullptr);
    Tap(CentreOf(*rate));
    Run(0.3);
    EXPECT_NE(dynamic_cast<RateWindow*>(PopUpWindow::Current()), nullptr);
}

// The line under a link must be as wide as the text laid out, not as the element around it, whose
// width may differ.
TEST_F(SettingsTest, PolicyLinksAreUnderlinedAcrossTheirText) {
    auto window = UI::New<SettingsWindow>();
    window->SwitchSection(2);
    Frame();
    Frame();
    for (const char* name : {"_privatePolicyLink", "_termsOfUseLink"}) {
        auto* link = dynamic_cast<LinkLabel*>(driver::FindShownElement(name));
        ASSERT_NE(link, nullptr) << name;
        // The measured width exists only after the text has been laid out, hence the frames above.
        // The check against 100 rules out a text and a line that agree because both are still
        // empty.
        const float text = link->label().fontParams.calculatedSize.x;
        EXPECT_GT(text, 100.0f) << name;
        EXPECT_NEAR(link->underline().v2Size().x, text, 1.0f) << name;
        EXPECT_GT(link->underline().v2Size().y, 0.0f) << name;
    }
}

// The same window is built twice with the game at home, where quitting would close the
// application. Only canQuit changes between the two, so it alone decides whether the button exists
// and whether Quit reaches the application.
TEST_F(SettingsTest, WhereTheGameCannotEndItselfThereIsNoQuitButton) {
    int closes = 0;
    KitServices::Get().currentIsHome = [] { return true; };
    KitServices::Get().closeApplication = [&] { ++closes; };
    auto desktop = UI::New<SettingsWindow>();
    ASSERT_NE(desktop->quitButton(), nullptr);
    Frame();
    EXPECT_NE(driver::FindShownElement("_quitButton"), nullptr);
    // Removed before the second window is made, or the search by name would still find this one's
    // quit button.
    desktop->Remove();
    Frame();

    // A page: a quit there would leave the game frozen on its last picture.
    KitServices::Get().canQuit = [] { return false; };
    auto page = UI::New<SettingsWindow>();
    Frame();
    EXPECT_EQ(page->quitButton(), nullptr);
    EXPECT_EQ(driver::FindShownElement("_quitButton"), nullptr);
    // Called directly, as there is no button to tap: the window must still go, but the application
    // must not be asked to close.
    page->Quit();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(page->IsRemoved()) << "it closes as its back button would";
}

TEST_F(SettingsTest, PolicyLinksOpenTheGamesOwnTextsAndOpenNoAddress) {
    std::vector<std::string> opened;
    // The callback would accept any address, so the empty list at the end means that the links
    // never asked, not that they were refused.
    KitServices::Get().openAddress = [&](std::string_view address) {
        opened.emplace_back(address);
        return true;
    };
    auto window = UI::New<SettingsWindow>();
    window->SwitchSection(2);
    Frame();
    for (const auto& [link, key] : {std::pair{"_privatePolicyLink", InformationSettings::kPrivacyTextKey},
                                    std::pair{"_termsOfUseLink", InformationSettings::kTermsTextKey}}) {
        auto* label = dynamic_cast<LinkLabel*>(driver::FindShownElement(link));
        ASSERT_NE(label, nullptr) << link;
        // Taps the text itself rather than the middle of the link element, which may be wider than
        // its words.
        Tap(CentreOf(label->label()));
        Run(0.3);
        auto* text = dynamic_cast<TextWindow*>(PopUpWindow::Current());
        ASSERT_NE(text, nullptr) << link;
        EXPECT_EQ(text->textLabel().text(), Localization::GetString(key));
        // The zone is as long as the laid-out text; a text longer than the frame moves
        // under a dragging finger.
        Run(0.2);
        // The margin is given in points, and pointScale turns it into the units of the laid-out
        // sizes. It counts twice, once before the text and once after it, so a scrolled length
        // without both would cut one end short.
        const float margins = 2.0f * TextWindow::kMarginPoints * UI::Metrics::pointScale;
        EXPECT_NEAR(text->zone().scrollingZoneSize(), text->textLabel().v2Size().y + margins, 1.0f) << link;
        EXPECT_GT(text->textLabel().v2Size().y, 300.0f) << link;
        // The privacy text is the one required to be longer than its frame, so the drag is tried
        // on it alone.
        if (key == InformationSettings::kPrivacyTextKey) {
            EXPECT_GT(text->zone().scrollingZoneSize(), text->zone().v2Size().y);
            const core::Vec2 at = CentreOf(text->zone());
            Frame({Finger(0, engine::TouchPhase::Began, at)});
            // The finger moves on by 30 units a frame, ten times, and is lifted at the same 300
            // units it reached last, so the release adds no movement of its own. Small steps make
            // it a drag rather than a jump.
            for (int i = 1; i <= 10; ++i)
                Frame({Finger(0, engine::TouchPhase::Moved, at - core::Vec2(0, 30.0f * float(i)))});
            Frame({Finger(0, engine::TouchPhase::Ended, at - core::Vec2(0, 300.0f))});
            EXPECT_GT(text->zone().scrollOffset(), 0.0f);
        }
        Tap(CentreOf(*text->closeButton()));
        Run(0.5);
        EXPECT_TRUE(PopUpWindow::isSafeToOpen()) << link;
    }
    EXPECT_TRUE(opened.empty());
}

// Stands in the metrics chain as a connector that also takes custom events, and keeps those of the
// rate window. Each report adds one entry to both lists, so the same index means the same report.
struct RateRecorder : Nimbra::Statistic::MetricsConnector, Nimbra::Statistic::ICustomEventReporter {
    // Each report's parameter names, then its action.
    std::vector<std::vector<std::string>> names;
    std::vector<std::string> actions;
    void LogCustomEvent(const Nimbra::Statistic::CustomEvent& e) override {
        // Other parts of the game may report as well; their events would upset the exact lists the
        // tests compare.
        if (e.Name != RateWindow::kEventName) return;
        std::vector<std::string> n;
        for (const auto& p : e.ParamsList)
            n.push_back(p.name);
        names.push_back(n);
        // The action is the text of the last parameter, and is read only from an event marked as
        // having several. For anything else an empty string is stored, which keeps the two lists
        // equally long and makes a comparison fail visibly.
        actions.push_back(e.MultiplyParams && !e.ParamsList.empty() ? e.ParamsList.back().text : "");
    }
};

// Adds a recorder, a store address and an openAddress that accepts everything to a profile. The
// callback writes into the fixture, so it must not be called after the test has ended.
class RateTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        recorder = std::make_shared<RateRecorder>();
        Nimbra::Statistic::MetricsController::Init({recorder});
        KitServices::Get().storeAddress = "https://store.test/tarvok";
        KitServices::Get().openAddress = [this](std::string_view address) {
            opened.emplace_back(address);
            return true;
        };
    }
    // Reported events reach the recorder when the controller is updated, so the tests call this
    // before they look at the actions.
    void Report() { Nimbra::Statistic::MetricsController::Update(0.016f); }
    // Reads the rating from the profile on each call, so a test sees what the window has changed
    // in between.
    Tarvok::Game::Rate& Rating() const { return Profile().Metadata().Rate(); }

    std::shared_ptr<RateRecorder> recorder;
    std::vector<std::string> opened;
};

// Two windows, two ways to close. The first goes by its close button and reports "skip". The
// second goes by CloseAll, which runs the callback but adds no report, so the list ends with its
// "showWindow".
TEST_F(RateTest, EveryReportCarriesTheCommonGroupAndClosesOnce) {
    int closes = 0;
    auto rate = UI::New<RateWindow>([&] { ++closes; });
    Report();
    EXPECT_EQ(recorder->actions, std::vector<std::string>{"showWindow"});
    // Just after opening, the button may be hidden or shown but faint; what is ruled out is a
    // button that can already be seen well. It is fully opaque 0.6 s later.
    EXPECT_FALSE(rate->rateButton().bVisible() && rate->rateButton().color().a > 0.5f);
    Run(0.6);
    EXPECT_FLOAT_EQ(rate->rateButton().color().a, 1.0f);
    Tap(CentreOf(rate->closeAdapter()));
    Run(0.3);
    Report();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Rating().Rated);
    EXPECT_TRUE(opened.empty());

    // The reference keeps the closed window's object in existence, so that Rate can be called on
    // it afterwards.
    auto again = UI::New<RateWindow>([&] { ++closes; });
    PopUpWindow::CloseAll();
    EXPECT_EQ(closes, 2);
    // The callback has already run once for this window. A late Rate must not run it again, mark
    // the game as rated or report anything.
    again->Rate();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(Rating().Rated) << "a closed window rates nothing";
    Report();
    EXPECT_EQ(recorder->actions, (std::vector<std::string>{"showWindow", "skip", "showWindow"}));
    for (const auto& names : recorder->names)
        EXPECT_EQ(names, (std::vector<std::string>{"_common", "action"}));
}

// The window itself has to record the rating, since the callback here does the opposite and puts
// the request off. It makes no difference whether that comes before or after: once Rated is set,
// no further request is due.
TEST_F(RateTest, RatingRecordsTheGameAsRatedByItself) {
    int closes = 0;
    auto rate = UI::New<RateWindow>([&] {
        ++closes;
        // The map's callback puts the request off, which a rated game ignores.
        Rating().Later();
    });
    // Waits until the button has faded in before tapping it.
    Run(0.6);
    Tap(CentreOf(rate->rateButton()));
    Run(0.3);
    Report();
    EXPECT_TRUE(Rating().Rated);
    EXPECT_FALSE(Rating().NeedShowRequest());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/tarvok"});
    // Exactly two reports, "showWindow" and "goToStore": the closing that follows a rating is not
    // counted as a skip. It is an assertion because back() on an empty list is undefined.
    ASSERT_EQ(recorder->actions.size(), 2u);
    EXPECT_EQ(recorder->actions.back(), "goToStore");
    EXPECT_EQ(recorder->names.back(), (std::vector<std::string>{"_common", "action"}));
}

// The fixture sets a store address, so the first answer is yes. Clearing the address is all it
// takes to stop the asking.
TEST_F(RateTest, WithoutAStorePageTheGameDoesNotAsk) {
    EXPECT_TRUE(RateWindow::CanAsk());
    KitServices::Get().storeAddress.clear();
    EXPECT_FALSE(RateWindow::CanAsk());
}

// Twelve textures with five handled in a frame give 5, 10 and 12. Creating them loads nothing, and
// the order of creation is the order of the queue, so the last one is settled in the third frame.
TEST_F(KitWindows, LazyTexturesLoadFiveAFrameInOrder) {
    std::vector<core::Ref<LazyTexture>> textures;
    for (int i = 0; i < 12; ++i)
        textures.push_back(core::Make<LazyTexture>(i == 11 ? "" : "ui/atlas/main/atlas", 1.0f));
    // Counts everything that is no longer loading, so the twelfth, which has no path and ends as
    // Broken, is counted as settled too.
    auto ready = [&] {
        int n = 0;
        for (auto& t : textures)
            n += t->state() != LazyTextureState::Loading ? 1 : 0;
        return n;
    };
    EXPECT_EQ(ready(), 0);
    Frame();
    EXPECT_EQ(ready(), 5);
    Frame();
    EXPECT_EQ(ready(), 10);
    Frame();
    EXPECT_EQ(ready(), 12);
    EXPECT_EQ(textures[0]->state(), LazyTextureState::Ready);
    EXPECT_EQ(textures[11]->state(), LazyTextureState::Broken);

    auto slot = UI::New<Tarvok::Common::ItemSlot>(Tarvok::Progress::ItemRarity::Rare, 0.5f);
    slot->AppendToRoot();
    slot->SetIcon(textures[0], 0.5f);
    // The slot's scale and the icon's scale multiply: 0.5 * 0.5 = 0.25, so a texture 1024 wide
    // would show 256 wide.
    const float w = static_cast<float>(textures[0]->Texture()->Width()) * 0.25f;
    EXPECT_FLOAT_EQ(slot->ItemIcon().width().value, w);
    // Equal ends are still written as a range. The title made next is read through the same
    // infoLabel, so it takes the place of the count.
    slot->CreateCountLabel(5, 5);
    EXPECT_EQ(slot->infoLabel()->text(), "5-5");
    slot->CreateTitleLabel("button.back");
    EXPECT_EQ(slot->infoLabel()->text(), "BACK");
}

// Icons of a page the player has not opened leave the queue and load when the page is
// shown, in the call that shows it; a binder that wants the pixels anyway brings one back.
TEST_F(KitWindows, LazyTexturesOfHiddenPicturesLoadWhenShown) {
    // The page is hidden before anything is put on it, so neither picture is visible at any time
    // up to the Show below.
    auto page = UI::New<UI::Rect>()->AppendToRoot().Hide().Ref();
    auto slot = UI::New<Tarvok::Common::ItemSlot>(Tarvok::Progress::ItemRarity::Rare, 0.5f);
    slot->AppendTo(*page);
    auto icon = core::Make<LazyTexture>("ui/atlas/main/atlas", 1.0f);
    slot->SetIcon(icon, 0.5f);
    auto wanted = core::Make<LazyTexture>("ui/atlas/main/atlas", 2.0f);
    auto other = UI::New<UI::TexturedRect>()->AppendTo(*page).Ref();
    // Binding a texture to a hidden element does not ask for its pixels by itself, so this one
    // waits just like the slot's icon.
    wanted->SimpleBindTo(*other, 1.0f);
    // Three frames would be enough for fifteen textures, so two that are still loading were left
    // out on purpose and are not merely late.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(icon->state(), LazyTextureState::Loading);
    EXPECT_EQ(icon->Texture(), nullptr);
    EXPECT_EQ(wanted->state(), LazyTextureState::Loading);

    // Starts as Loading, so Ready can only have come from the callback.
    LazyTextureState seen = LazyTextureState::Loading;
    // Watching the state is what brings the texture back into the queue. Its element is still on
    // the hidden page, yet the next frame loads it.
    BindWhileAlive(*other, wanted->State(), [&seen](LazyTextureState s) { seen = s; });
    Frame();
    EXPECT_EQ(seen, LazyTextureState::Ready);

    page->Show();
    // There is no frame between Show and this check: the icon has to be loaded within the call, or
    // the page would be drawn once without it. It is an assertion because the texture is
    // dereferenced next.
    ASSERT_EQ(icon->state(), LazyTextureState::Ready);
    EXPECT_FLOAT_EQ(slot->ItemIcon().width().value, static_cast<float>(icon->Texture()->Width()) * 0.25f);
    EXPECT_EQ(slot->ItemIcon().texture(), icon->Texture());
}

TEST_F(KitWindows, SlotStylesFollowTheTier) {
    // The styles are set up before the first lookup. Tiers 2 and 3 share one style, and tier 4 has
    // the common one.
    ItemSlotStyle::Init();
    EXPECT_EQ(ItemSlotStyle::GetByRatity(Tarvok::Progress::ItemTier::tier_4), ItemSlotStyle::Common());
    EXPECT_EQ(ItemSlotStyle::GetByRatity(Tarvok::Progress::ItemTier::tier_2),
              ItemSlotStyle::GetByRatity(Tarvok::Progress::ItemTier::tier_3));
    // Guards the two comparisons above, which would also hold if all styles compared equal.
    EXPECT_FALSE(ItemSlotStyle::Common() == ItemSlotStyle::Rare());
}

// The band says why saves fail for as long as they do, on whatever screen is up; the
// pop-up about an unreadable save opens once, naming the folder.
TEST_F(KitWindows, SaveNoticesFollowTheSaveHealth) {
    using Nimbra::DataProcess::SaveHealth;
    using Nimbra::DataProcess::WriteFault;
    SaveNotices::Start();
    // Searches the whole tree again at each call, because the band comes and goes and a pointer
    // kept from before could be stale. A band already removed may still be met in the tree, so it
    // does not count.
    const auto band = [&]() -> SaveFailingBand* {
        SaveFailingBand* found = nullptr;
        Gui().RootNode().SelfAndEachChildren(
            [&](UI::Element& e) {
                if (auto* b = dynamic_cast<SaveFailingBand*>(&e); b && !b->IsRemoved()) found = b;
            },
            true);
        return found;
    };
    Frame();
    EXPECT_EQ(band(), nullptr);
    // Two files fail at once for different reasons. The band shows one of them, the full disk,
    // although the other fault was reported after it.
    SaveHealth::Written("progress", WriteFault::DiskFull);
    SaveHealth::Written("prefs", WriteFault::NotWritable);
    Frame();
    ASSERT_NE(band(), nullptr);
    EXPECT_EQ(band()->label().text(), Localization::GetString("save.failing.full"));
    // A good write clears the fault of the file it names and no other, so the band stays up and
    // changes to the reason that is left.
    SaveHealth::Written("progress", WriteFault::None);
    Frame();
    ASSERT_NE(band(), nullptr) << "the settings still fail";
    EXPECT_EQ(band()->label().text(), Localization::GetString("save.failing.locked"));
    SaveHealth::Written("prefs", WriteFault::None);
    Frame();
    EXPECT_EQ(band(), nullptr);

    // The pop-up names the files that could not be read, whether an older copy
    // answered and a newer game's version, told once for each report.
    using Nimbra::DataProcess::SavedFile;
    using Nimbra::DataProcess::UnreadableNews;
    // Each row pairs the reports sent together with the lines expected in one window, in that
    // order. In the third row the settings come twice and still give one line for both files. A
    // newer version has its own text with the number in it, and another one when no older copy
    // could answer.
    const struct {
        std::vector<UnreadableNews> reports;
        std::vector<std::string> lines;
    } reports[] = {
        {{{SavedFile::Settings, false, 0}}, {Localization::GetString("save.unreadable.settings")}},
        {{{SavedFile::Progress, false, 0}}, {Localization::GetString("save.unreadable.progress")}},
        {{{SavedFile::Settings, false, 0}, {SavedFile::Progress, false, 0}, {SavedFile::Settings, false, 0}},
         {Localization::GetString("save.unreadable.both")}},
        {{{SavedFile::Progress, true, 0}}, {Localization::GetString("save.older.progress")}},
        {{{SavedFile::Progress, true, 2}, {SavedFile::Settings, true, 0}},
         {Localization::GetFormatetString("save.newer.progress", "2"),
          Localization::GetString("save.older.settings")}},
        {{{SavedFile::Progress, false, 3}},
         {Localization::GetFormatetString("save.newer.progress.new", "3")}},
    };
    const std::string folder = "/data/tarvok/a-folder-name-far-too-long-for-one-line-of-the-window/saves";
    for (const auto& report : reports) {
        SCOPED_TRACE(report.lines.front());
        // All reports of a row go out before the next frame, so they must be gathered into one
        // window. The row's 0 stands for no newer version and is sent as 1, which brings up no
        // text about a newer game.
        for (const UnreadableNews& news : report.reports)
            SaveHealth::Unreadable(news.file,
                                   {Nimbra::DataProcess::DamagedFile{
                                       folder + "/progress.sav", folder + "/progress.damaged", "cut", false,
                                       news.newerVersion > 0 ? news.newerVersion : 1}},
                                   news.olderCopy);
        Frame();
        auto* window = dynamic_cast<SaveUnreadableWindow*>(PopUpWindow::Current());
        ASSERT_NE(window, nullptr);
        const std::string& text = window->text().text();
        size_t at = 0;
        for (const std::string& line : report.lines) {
            // Each search starts from the previous find, so the lines must stand in the listed
            // order. After a miss the position is past the end and the later ones fail too.
            at = text.find(line, at);
            EXPECT_NE(at, std::string::npos) << line;
        }
        // The folder in lines that fit, broken after a '/', nothing of it cut.
        const std::string lines =
            SaveUnreadableWindow::FolderLines(folder, SaveUnreadableWindow::kFolderLineChars);
        EXPECT_NE(text.find(lines), std::string::npos);
        // Taking the line breaks out again must give back the folder exactly, so a split may add
        // breaks but not drop or change a character.
        std::string joined;
        for (char c : lines)
            if (c != '\n') joined += c;
        EXPECT_EQ(joined, folder);
        // Walks the text line by line; the last one has no break after it, so its end is the size.
        // For "ab/\ncd" the first line runs from 0 to 3, the second from 4 to 6, and 7 ends the
        // loop.
        for (size_t from = 0, end; from < lines.size(); from = end + 1) {
            end = std::min(lines.find('\n', from), lines.size());
            EXPECT_LE(end - from, SaveUnreadableWindow::kFolderLineChars);
        }
        window->Close();
        // Two frames pass after closing, which is time enough for a report that was not used up to
        // open the window a second time.
        Frame();
        Frame();
        EXPECT_TRUE(PopUpWindow::isSafeToOpen()) << "told once";
    }

    // A file damaged beside the running game and kept aside by its writer is told the
    // same way, as nothing lost; on a page the files lie in the browser's storage for
    // the site, which is what the player is told instead of an inner folder.
    for (const bool page : {false, true}) {
        SCOPED_TRACE(page ? "page" : "desktop");
        // The value is captured by copy, because the callback stays in the services after this
        // turn of the loop has ended.
        KitServices::Get().filesInBrowser = [page] { return page; };
        // The path handed over is that of the copy set aside. The window is expected to show its
        // folder in broken lines, as in the cases above.
        SaveHealth::ChangedBeside(SavedFile::Progress, folder + "/progress.damaged");
        Frame();
        auto* window = dynamic_cast<SaveUnreadableWindow*>(PopUpWindow::Current());
        ASSERT_NE(window, nullptr);
        const std::string& text = window->text().text();
        EXPECT_NE(text.find(Localization::GetString("save.beside.progress")), std::string::npos);
        const std::string where =
            page ? Localization::GetString("save.unreadable.where.page")
                 : Localization::GetFormatetString(
                       "save.unreadable.where",
                       SaveUnreadableWindow::FolderLines(folder, SaveUnreadableWindow::kFolderLineChars));
        EXPECT_NE(text.find(where), std::string::npos) << text;
        // Compares two truths: the inner path must be absent on a page and present on the desktop,
        // so one check covers both turns.
        EXPECT_EQ(text.find("/data/tarvok") == std::string::npos, page);
        window->Close();
        Frame();
        Frame();
    }
}

} // namespace
} // namespace kit_test
