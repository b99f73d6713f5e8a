// The loading, settings and rate windows, lazy textures and item slots.
#include "support/KitFixture.h"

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
#include "gui/kit/buttons/SpriteButton.h"
#include "gui/kit/notices/SaveNotices.h"
#include "gui/kit/params/Bindings.h"
#include "gui/kit/pictures/LazyTexture.h"
#include "gui/kit/services/KitServices.h"
#include "gui/kit/slots/ItemSlot.h"
#include "gui/kit/widgets/selection/Switcher.h"
#include "gui/kit/widgets/selection/TabMenu.h"
#include "gui/kit/widgets/selection/VolumeConfigSlider.h"
#include "gui/kit/windows/LoaderWindow.h"
#include "gui/kit/windows/RateWindow.h"
#include "gui/kit/windows/SceneOverridedWindow.h"
#include "gui/kit/windows/settings/LanguageSlider.h"
#include "gui/kit/windows/settings/LinkLabel.h"
#include "gui/kit/windows/settings/SettingsPanels.h"
#include "gui/kit/windows/settings/SettingsWindow.h"
#include "gui/kit/windows/settings/VolumeRows.h"
#include "ui/drawables/Panel.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI;
using namespace Tarvok::GUI::Components;
using Nimbra::Common::Localization;
using Tarvok::Common::LazyTexture;
using Tarvok::Common::LazyTextureState;
using KitWindows = KitFixture;

// Builds the kit's windows and widgets, moves time on by frames, and checks their state after taps
// or direct calls. The settings tests use a fixture that keeps preferences in a folder of its own
// and hands them to the shared KitServices, through which the windows reach them. Rate window
// reports pass through MetricsController to a recorder, so an Update comes before actions is read.
// Lazy textures and save notices move on with frames, so those tests make a change, run a frame
// and look again.
TEST_F(KitWindows, LoaderStaysFiveSecondsAndRunsItsCallback) {
    auto loader = UI::New<LoaderWindow>();
    EXPECT_EQ(loader->zIndex(), 700);
    EXPECT_EQ(Env().EscapeActionCount(), 0);
    Run(2.0);
    int removed = 0;
    loader->TryRemove([&] { ++removed; });
    // The test lets go of its own reference, so the pending removal and its callback have to work
    // without it. Time counts from the window's creation: 2.0 + 2.9 = 4.9 seconds is too early,
    // and 0.2 more makes 5.1.
    loader.Reset();
    Run(2.9);
    EXPECT_EQ(removed, 0);
    Run(0.2);
    EXPECT_EQ(removed, 1);

    auto late = UI::New<LoaderWindow>();
    // The five seconds are already over when TryRemove is called, so the window goes and the
    // callback runs inside the call, with no frame between.
    Run(5.1);
    late->TryRemove([&] { ++removed; });
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(late->IsRemoved());
}

TEST_F(KitWindows, AdviceRotatesThroughAShuffledCycleOnAFixedSchedule) {
    std::vector<std::string> firsts;
    for (int i = 0; i < 7; ++i) {
        auto holder = UI::New<AdviceHolder>();
        holder->AppendToRoot();
        firsts.push_back(holder->label().text());
        holder->Remove();
    }
    // The range covers indices 0 to 5: six holders in a row start on six different texts, and the
    // seventh starts on the first one's again. The place in the cycle therefore outlives each
    // holder, and the shuffled order is kept for the next round.
    std::set<std::string> distinct(firsts.begin(), firsts.begin() + 6);
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_EQ(firsts[6], firsts[0]);
    auto holder = UI::New<AdviceHolder>();
    holder->AppendToRoot();
    const std::string first = holder->label().text();
    // The change of text has to fall between 5.9 and 6.2 seconds after the holder was added.
    Run(5.9);
    EXPECT_EQ(holder->label().text(), first);
    Run(0.3);
    EXPECT_NE(holder->label().text(), first);
}

// Gives each test fresh preferences over an empty folder, so what a settings window writes can be
// checked in memory and on disk.
class SettingsTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        if (IsSkipped()) return;
        // The process id keeps test processes running side by side apart. The folder is still
        // cleared first, as an earlier process with the same id may have ended before its
        // TearDown.
        folder =
            std::filesystem::temp_directory_path() / ("tarvok-kit-settings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Comes before the preferences are created, so that prefs.sav lands in this folder, where
        // a test looks for it.
        Nimbra::Common::PersistentData::SetFolder(folder);
        prefs = std::make_unique<Tarvok::Game::GamePrefs>();
        prefs->InitNew();
        player = std::make_unique<engine::Preferences>(folder / "player.json");
        // The services are given plain pointers while the fixture keeps ownership, so they hold
        // good only as long as prefs and player live.
        KitServices::Get().gamePrefs = prefs.get();
        KitServices::Get().playerPrefs = player.get();
    }
    // The folder goes last, so files written there during the base's teardown are removed too.
    // After a skipped SetUp the path is empty and remove_all finds nothing to delete.
    void TearDown() override {
        KitFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<Tarvok::Game::GamePrefs> prefs;
    std::unique_ptr<engine::Preferences> player;
};

TEST_F(SettingsTest, ControlsAndVolumesAreWrittenAtOnce) {
    // Set before the window is built, because the panel takes its first state from it: Direct puts
    // the switcher at Right and lights the direct glow.
    prefs->config.ControlType = Tarvok::Game::ControllType::Direct;
    auto window = UI::New<SettingsWindow>();
    EXPECT_EQ(window->zIndex(), 800);
    auto* common = dynamic_cast<CommonSettings*>(window->currentSection());
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->controlsSwitcher().state(), Helpers::SwitcherState::Right);
    EXPECT_TRUE(common->directGlow().bVisible());
    EXPECT_FALSE(common->swipesGlow().bVisible());
    Frame();
    Tap(CentreOf(common->swipesImage()));
    EXPECT_EQ(prefs->config.ControlType, Tarvok::Game::ControllType::Swipes);
    EXPECT_TRUE(common->swipesGlow().bVisible());
    auto* sound = common->GetChild<Tarvok::Emvironments::Battle::AudioVolumeSlider>(true);
    ASSERT_NE(sound, nullptr);
    // Moving the slider is enough: with no frame and no save call, the 40 is in the config and in
    // the document. The document's key is sndValume while the field is audioValume, so a search
    // for one does not find the other.
    sound->slider().SetValue(40);
    EXPECT_EQ(prefs->config.audioValume, 40);
    EXPECT_NE(prefs->Document().find("\"sndValume\":40"), std::string::npos) << prefs->Document();
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sav"));
}

TEST_F(SettingsTest, LanguageWrapsPersistsAndRelabels) {
    auto window = UI::New<SettingsWindow>();
    auto* slider = window->GetChild<LanguageSlider>(true);
    ASSERT_NE(slider, nullptr);
    const std::string before = window->tabs().GetButton(0).label().text();
    // One step back from English wraps round to French, and the later step forward leads back to
    // English.
    slider->Slide(-1);
    EXPECT_EQ(slider->currentCode(), "fr");
    EXPECT_EQ(Localization::prefix(), "fr");
    EXPECT_EQ(player->GetString(LanguageSlider::kPreferenceKey), "fr");
    // Named in the language that was active: English.
    EXPECT_EQ(slider->languageLabel().text(), "French");
    // The same open window shows the new text, so its labels follow the language without being
    // built again; before is a copy taken in English.
    EXPECT_NE(window->tabs().GetButton(0).label().text(), before);
    slider->Slide(1);
    EXPECT_EQ(slider->currentCode(), "en");
    EXPECT_EQ(Localization::prefix(), "en");
}

TEST_F(SettingsTest, TabsRebuildPanelsAndTheGraphicTabIsOff) {
    auto window = UI::New<SettingsWindow>();
    // Sections are numbered like the tabs: 0 is the common panel, 2 the information panel, and 1
    // between them is the tab that cannot be chosen.
    EXPECT_FALSE(window->tabs().GetButton(1).active());
    window->SwitchSection(2);
    EXPECT_NE(dynamic_cast<InformationSettings*>(window->currentSection()), nullptr);
    window->SwitchSection(0);
    EXPECT_NE(dynamic_cast<CommonSettings*>(window->currentSection()), nullptr);
    // Away from home, quitting closes only the window.
    window->Quit();
    EXPECT_TRUE(window->IsRemoved());
    int closes = 0;
    // The answer of currentIsHome decides what Quit does: when true, it calls closeApplication
    // once as well as removing the window.
    KitServices::Get().currentIsHome = [] { return true; };
    KitServices::Get().closeApplication = [&] { ++closes; };
    auto home = UI::New<SettingsWindow>();
    home->Quit();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(home->IsRemoved());
}

TEST_F(SettingsTest, PolicyLinksAreUnderlinedAcrossTheirText) {
    auto window = UI::New<SettingsWindow>();
    window->SwitchSection(2);
    Frame();
    Frame();
    for (const char* name : {"_privatePolicyLink", "_termsOfUseLink"}) {
        auto* link = dynamic_cast<LinkLabel*>(driver::FindShownElement(name));
        ASSERT_NE(link, nullptr) << name;
        const float text = link->label().fontParams.calculatedSize.x;
        // The lower bound gives the next check its meaning: an unmeasured label of width 0 would
        // otherwise match an underline of width 0.
        EXPECT_GT(text, 100.0f) << name;
        EXPECT_NEAR(link->underline().v2Size().x, text, 1.0f) << name;
        EXPECT_GT(link->underline().v2Size().y, 0.0f) << name;
    }
}

// Collects the action texts of the rate window's events and drops events of other names. The
// vector belongs to the test and must be set before the first such event, as LogCustomEvent uses
// the pointer unchecked.
struct RateRecorder : Nimbra::Statistic::MetricsConnector, Nimbra::Statistic::ICustomEventReporter {
    std::vector<std::string>* actions = nullptr;
    void LogCustomEvent(const Nimbra::Statistic::CustomEvent& e) override {
        if (e.Name != RateWindow::kEventName) return;
        // An event may carry a list of parameters or a single one. The last of the list holds the
        // action; an event marked as having many but with an empty list falls back to the single
        // one, so back() is not called on an empty list.
        const auto& p = e.MultiplyParams && !e.ParamsList.empty() ? e.ParamsList.back() : e.SingleParam;
        actions->push_back(p.text);
    }
};

TEST_F(KitWindows, RateWindowReportsAndClosesOnce) {
    std::vector<std::string> actions;
    auto recorder = std::make_shared<RateRecorder>();
    recorder->actions = &actions;
    Nimbra::Statistic::MetricsController::Init({recorder});
    int closes = 0, rated = 0;
    auto rate = UI::New<RateWindow>([&] { ++closes; }, [&] { ++rated; });
    Nimbra::Statistic::MetricsController::Update(0.016f);
    EXPECT_EQ(actions, std::vector<std::string>{"showWindow"});
    // Passes if the button is hidden or no more than half opaque, so the fade may start either
    // way; 0.6 seconds later it must be fully opaque.
    EXPECT_FALSE(rate->rateButton().bVisible() && rate->rateButton().color().a > 0.5f);
    Run(0.6);
    EXPECT_FLOAT_EQ(rate->rateButton().color().a, 1.0f);
    Tap(CentreOf(rate->closeAdapter()));
    Run(0.3);
    Nimbra::Statistic::MetricsController::Update(0.016f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rated, 0);
    EXPECT_EQ(actions.back(), "skip");

    auto again = UI::New<RateWindow>([&] { ++closes; }, [&] { ++rated; });
    // Closing from outside, with no tap on the window, still runs the close callback: closes goes
    // from 1 to 2.
    PopUpWindow::CloseAll();
    EXPECT_EQ(closes, 2);
    // The reference keeps the closed window reachable, so a late Rate can be tried on it. It must
    // do nothing: closes stays at 2, and the final rated count of 1 leaves room only for the third
    // window's call.
    again->Rate();
    EXPECT_EQ(closes, 2);
    auto third = UI::New<RateWindow>([&] { ++closes; }, [&] { ++rated; });
    // Rating closes the window too, so both callbacks run: rated becomes 1 and closes 3.
    third->Rate();
    Nimbra::Statistic::MetricsController::Update(0.016f);
    EXPECT_EQ(rated, 1);
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(actions.back(), "goToStore");
}

TEST_F(KitWindows, LazyTexturesLoadFiveAFrameInOrder) {
    std::vector<core::Ref<LazyTexture>> textures;
    for (int i = 0; i < 12; ++i)
        textures.push_back(core::Make<LazyTexture>(i == 11 ? "" : "ui/atlas/main/atlas", 1.0f));
    // Counts the textures that have left Loading, whether Ready or Broken. That is how the count
    // reaches 12 though the last one fails: a broken texture also takes its turn in the queue.
    auto ready = [&] {
        int n = 0;
        for (auto& t : textures)
            n += t->state() != LazyTextureState::Loading ? 1 : 0;
        return n;
    };
    // Creating a texture only queues it. The twelve then go in frames of 5, 5 and 2, which gives
    // 5, 10 and 12.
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
    // The slot's scale of 0.5 times the icon's 0.5 gives 0.25: a texture 1024 wide would make an
    // icon 256 wide.
    const float w = static_cast<float>(textures[0]->Texture()->Width()) * 0.25f;
    EXPECT_FLOAT_EQ(slot->ItemIcon().width().value, w);
    // Equal ends of the range are still written out as a pair, not shortened to "5".
    slot->CreateCountLabel(5, 5);
    EXPECT_EQ(slot->infoLabel()->text(), "5-5");
    // The title takes the count's place as the info label, and its argument is a localization key
    // rather than the text itself.
    slot->CreateTitleLabel("button.back");
    EXPECT_EQ(slot->infoLabel()->text(), "BACK");
}

// Icons of a page the player has not opened leave the queue and load when the page is
// shown, in the call that shows it; a binder that wants the pixels anyway brings one back.
TEST_F(KitWindows, LazyTexturesOfHiddenPicturesLoadWhenShown) {
    auto page = UI::New<UI::Rect>()->AppendToRoot().Hide().Ref();
    auto slot = UI::New<Tarvok::Common::ItemSlot>(Tarvok::Progress::ItemRarity::Rare, 0.5f);
    slot->AppendTo(*page);
    auto icon = core::Make<LazyTexture>("ui/atlas/main/atlas", 1.0f);
    slot->SetIcon(icon, 0.5f);
    auto wanted = core::Make<LazyTexture>("ui/atlas/main/atlas", 2.0f);
    auto other = UI::New<UI::TexturedRect>()->AppendTo(*page).Ref();
    wanted->SimpleBindTo(*other, 1.0f);
    // Three frames have room for fifteen textures at five a frame, so the two here are not just
    // waiting their turn: they stay in Loading because their pictures are hidden.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(icon->state(), LazyTextureState::Loading);
    EXPECT_EQ(icon->Texture(), nullptr);
    EXPECT_EQ(wanted->state(), LazyTextureState::Loading);

    LazyTextureState seen = LazyTextureState::Loading;
    // Listening to the state is what brings this texture back, though its picture stays hidden.
    // One frame later the listener has heard Ready.
    BindWhileAlive(*other, wanted->State(), [&seen](LazyTextureState s) { seen = s; });
    Frame();
    EXPECT_EQ(seen, LazyTextureState::Ready);

    page->Show();
    // No frame runs after Show, so the load has to happen inside that call. This is an ASSERT
    // because the next lines use Texture(), which was null until now.
    ASSERT_EQ(icon->state(), LazyTextureState::Ready);
    EXPECT_FLOAT_EQ(slot->ItemIcon().width().value, static_cast<float>(icon->Texture()->Width()) * 0.25f);
    EXPECT_EQ(slot->ItemIcon().texture(), icon->Texture());
}

TEST_F(KitWindows, SlotStylesFollowTheTier) {
    ItemSlotStyle::Init();
    // Tier 4 gets the common style, and tiers 2 and 3 share one. The last check keeps these from
    // passing merely because all styles are equal.
    EXPECT_EQ(ItemSlotStyle::GetByRatity(Tarvok::Progress::ItemTier::tier_4), ItemSlotStyle::Common());
    EXPECT_EQ(ItemSlotStyle::GetByRatity(Tarvok::Progress::ItemTier::tier_2),
              ItemSlotStyle::GetByRatity(Tarvok::Progress::ItemTier::tier_3));
    EXPECT_FALSE(ItemSlotStyle::Common() == ItemSlotStyle::Rare());
}

// The band says why saves fail for as long as they do, on whatever screen is up; the
// pop-up about an unreadable save opens once, naming the folder.
TEST_F(KitWindows, SaveNoticesFollowTheSaveHealth) {
    using Nimbra::DataProcess::SaveHealth;
    using Nimbra::DataProcess::WriteFault;
    SaveNotices::Start();
    // Searches the whole tree again on each call and passes over a band that is removed but still
    // attached. A result should not be kept across a frame, as the band may be gone by then.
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
    // Each name keeps its own fault. With both failing the band tells of the full disk; once
    // "progress" is written it turns to the cause left by "prefs", and it goes only when both are
    // back to None.
    SaveHealth::Written("progress", WriteFault::DiskFull);
    SaveHealth::Written("prefs", WriteFault::NotWritable);
    Frame();
    ASSERT_NE(band(), nullptr);
    EXPECT_EQ(band()->label().text(), Localization::GetString("save.failing.full"));
    SaveHealth::Written("progress", WriteFault::None);
    Frame();
    ASSERT_NE(band(), nullptr) << "the settings still fail";
    EXPECT_EQ(band()->label().text(), Localization::GetString("save.failing.locked"));
    SaveHealth::Written("prefs", WriteFault::None);
    Frame();
    EXPECT_EQ(band(), nullptr);

    // The pop-up names the files that could not be read, told once for each report.
    using Nimbra::DataProcess::SavedFile;
    // The third case reports the settings twice around the progress: three reports, but one pop-up
    // with the text for both files.
    const struct {
        std::vector<SavedFile> files;
        const char* key;
    } reports[] = {
        {{SavedFile::Settings}, "save.unreadable.settings"},
        {{SavedFile::Progress}, "save.unreadable.progress"},
        {{SavedFile::Settings, SavedFile::Progress, SavedFile::Settings}, "save.unreadable.both"},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.key);
        // All reports of a case come before the frame, so they are gathered into one window
        // instead of opening one each.
        for (SavedFile file : report.files)
            SaveHealth::Unreadable(
                file, {Nimbra::DataProcess::DamagedFile{"/data/tarvok/progress.sav",
                                                        "/data/tarvok/progress.damaged", "cut", false}});
        Frame();
        auto* window = dynamic_cast<SaveUnreadableWindow*>(PopUpWindow::Current());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->text().text(), Localization::GetString(report.key));
        EXPECT_NE(window->where().text().find("/data/tarvok"), std::string::npos);
        window->Close();
        Frame();
        Frame();
        // Two frames after closing, nothing else has opened: neither the repeated settings report
        // nor an old one brings up another window.
        EXPECT_TRUE(PopUpWindow::isSafeToOpen()) << "told once";
    }
}

} // namespace
} // namespace kit_test
