// Draws the kit's widgets and windows through GL ES into pictures, checks a few
// pixels and leaves the pictures in the temporary folder to look at. Skips where
// the machine has no GL ES or the content is not baked.
#include "engine/render/EglTestContext.h"
#include "presentation/kit/support/KitFixture.h"

#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/root/IPlayerProgress.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "framework/save/SaveHealth.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/notices/SaveNotices.h"
#include "presentation/kit/resources/ResourceBlock.h"
#include "presentation/kit/services/KitServices.h"
#include "presentation/kit/slots/ItemSlot.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/widgets/CheckBox.h"
#include "presentation/kit/widgets/FuelBak.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "presentation/kit/widgets/selection/Switcher.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/kit/widgets/selection/VolumeConfigSlider.h"
#include "presentation/kit/windows/LoaderWindow.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/RateWindow.h"
#include "presentation/kit/windows/TextWindow.h"
#include "presentation/kit/windows/settings/SettingsPanels.h"
#include "presentation/kit/windows/settings/SettingsWindow.h"
#include "support/LogGuard.h"
#include "ui/drawables/Atlas.h"
#include "ui/gui/CameraGUI.h"

#include <filesystem>
#include <tuple>

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::GUI::Helpers;

// Puts the kit's test fixture on a real GL ES context. A test builds widgets or windows, lets time
// pass with Run, then calls Draw, which renders the GUI into the shared target, saves a PNG and
// hands the same pixels back for At to read. SheetOfWidgets and PopUpAndRateWindow check pixels;
// the other tests leave their pictures to be judged by eye.
class Pictures : public KitFixture {
protected:
    bool UseGles() const override { return true; }
    void SetUp() override {
        const auto& context = render_test::EglTestContext::Get();
        // The skip returns from SetUp before the base fixture starts. GoogleTest still calls
        // TearDown after a skip, so there the target may never have been made.
        if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
        KitFixture::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here. Without this line the styles and the texture would be made for a test that won't
        // run.
        if (IsSkipped()) return;
        // The title styles are filled before a test hands one of them to a TitleLine, as
        // SheetOfWidgets does with LargeGradient.
        TitleLineStyle::Init();
        // The size has to match the GUI's kWidth and kHeight, since At turns GUI positions into
        // picture rows with kHeight.
        target = core::Make<engine::RenderTexture>(kWidth, kHeight, true, 1);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the texture goes while what the base fixture
        // set up is still there.
        target.Reset();
        KitFixture::TearDown();
    }
    // Draws the GUI as it stands and saves the picture under the name.
    engine::Image Draw(const std::string& name) {
        // One more frame, so that changes made since the last Run are worked in before the items
        // are collected.
        Frame();
        std::vector<engine::DrawItem> items;
        Gui().CollectDrawItems(items);
        // This is a copy of the GUI camera's view, so the clear colour and the target set below
        // stay local to this picture.
        engine::CameraView view = UI::CameraGUI::View();
        // Scaled to bytes this is about 0, 27 and 41, a sum of 68. The corner check in
        // PopUpAndRateWindow relies on that sum being above its limit of 60.
        view.clearColor = {0.0f, 0.106f, 0.161f, 1.0f};
        view.clear = engine::ClearFlags::Color;
        view.target = target.Get();
        renderer.Render(view, items);
        engine::Image image = engine::CaptureTexture(*target);
        // The folder is shared by all runs and an existing one is kept, so a picture drawn again
        // under the same name takes the place of the old one. Names must therefore differ within a
        // run.
        const auto folder = std::filesystem::temp_directory_path() / "tarvok-kit";
        std::filesystem::create_directories(folder);
        std::string error;
        // The pixel checks use the image captured above, not the file, so they don't depend on the
        // picture reaching the disk.
        engine::SavePng(image, folder / (name + ".png"), error);
        return image;
    }
    // Pixels of the picture count rows from the bottom.
    static engine::Color32 At(const engine::Image& image, core::Vec2 guiPixels) {
        // GUI positions count down from the top, so the row is mirrored: y = 5 reads row kHeight -
        // 6. Fractions are cut off, and y has to stay within 0 and kHeight - 1 to hit a row of the
        // picture.
        return image.At(static_cast<int>(guiPixels.x), kHeight - 1 - static_cast<int>(guiPixels.y));
    }

    core::Ref<engine::RenderTexture> target;
    engine::FrameRenderer renderer;
};

// Gives FuerState the progress object it asks for. Being marked dirty does nothing here, so
// setting the tank's values has no further effect.
struct NoProgress : Tarvok::Progress::IPlayerProgress {
    void MarkAsDirty() override {}
};

TEST_F(Pictures, SheetOfWidgets) {
    UI::Rect& root = Gui().RootNode();
    auto line = UI::New<TitleLine>(TitleLineStyle::LargeGradient, "settings.title", false);
    line->Top(60.0f).AppendTo(root);
    // The order matters: the pixel checks at the end take index 0 for the green button and index 3
    // for the red one.
    const RectedButtonStyle styles[] = {ButtonStyles::GreenButton, ButtonStyles::BlueButton,
                                        ButtonStyles::LightBlueButton, ButtonStyles::RedButton,
                                        ButtonStyles::OfferButton};
    std::vector<core::Ref<LabelButton>> buttons;
    for (int i = 0; i < 5; ++i) {
        auto b = UI::New<LabelButton>(styles[i], 48.0f, i == 0 ? "button.rate" : "button.back", true);
        // Three columns 370 apart and rows 170 apart. For i = 4 the column is 1 and the row is 1,
        // which gives left 410 and top 430.
        b->Left(40.0f + static_cast<float>(i % 3) * 370.0f)
            .Top(260.0f + static_cast<float>(i / 3) * 170.0f)
            .AppendTo(root);
        b->Appear();
        // Kept because the checks after the drawing need the buttons' centres.
        buttons.push_back(b);
    }
    auto off = UI::New<LabelButton>(ButtonStyles::GreenButton, 48.0f, "button.quit", true);
    // The sixth place of the grid above, which the five styles leave free: 40 + 2 * 370 = 780 and
    // 260 + 170 = 430.
    off->Left(780.0f).Top(430.0f).AppendTo(root);
    off->SetActive(false, false);
    off->Appear();
    float x = 40.0f;
    // Pointers let the list name the shared styles without copying them. The nine buttons stand
    // 120 apart, so the last one starts at 40 + 8 * 120 = 1000.
    for (const SpriteButtonStyle* s :
         {&ButtonStyles::CloseButton, &ButtonStyles::InfoButton, &ButtonStyles::PlusButton,
          &ButtonStyles::MinusButton, &ButtonStyles::SettingsButton, &ButtonStyles::AddFuelButton,
          &ButtonStyles::AddGoldButton, &ButtonStyles::ConfirmOkButton, &ButtonStyles::LeftButton}) {
        auto b = UI::New<SpriteButton>(*s)->Left(x).Top(640.0f).AppendTo(root).Ref();
        b->Appear();
        x += 120.0f;
    }
    auto buy = UI::New<BuyButton>(BuyButtonIconType::coin, "250", 1.0f);
    buy->Left(40.0f).Top(800.0f).AppendTo(root);
    buy->Appear();
    auto small = UI::New<BuyButtonSmall>(false, 25);
    small->Left(600.0f).Top(820.0f).AppendTo(root);
    small->Appear();
    auto tabs = UI::New<TabMenu>("settings.common", "settings.graphic", "settings.information");
    tabs->Top(1010.0f).AppendTo(root);
    auto switcher = UI::New<Switcher>(SwitcherState::Right);
    switcher->Left(40.0f).Top(1150.0f).AppendTo(root);
    auto slider = UI::New<VolumeConfigSlider>(int16_t(0), int16_t(100), int16_t(60), 1);
    slider->Style("width:650;height:80;left:450;top:1320;").AppendTo(root);
    auto box = UI::New<CheckBox>(true);
    box->Left(25.0f).Top(1450.0f).AppendTo(root);
    box->SetText("advice.3").SetChecked(true);
    NoProgress progress;
    Tarvok::Progress::FuerState fuel(progress);
    fuel.Max.Set(5);
    fuel.Count.Set(3);
    // Set from the current server time, so it lies ahead whenever the test runs. With three of
    // five the tank is neither full nor empty.
    fuel.RestoreTime.Set(Nimbra::FApplication::Time().ServerTime() + 754);
    auto tank = UI::New<FuelBak>(fuel);
    tank->Left(40.0f).Top(1650.0f).AppendTo(root);
    tank->Appear();
    const Tarvok::Progress::ItemRarity rarities[] = {Tarvok::Progress::ItemRarity::Common,
                                                     Tarvok::Progress::ItemRarity::Rare,
                                                     Tarvok::Progress::ItemRarity::Elite};
    for (int i = 0; i < 3; ++i) {
        auto slot = UI::New<Tarvok::Common::ItemSlot>(rarities[i], 0.9f);
        // The side repeats the 0.9 given to the constructor, 0.9 * 275 = 247.5; change both
        // together. The slots start at 500, 720 and 940, show the counts 12, 24 and 36, and the
        // middle one has the coin.
        slot->Size(0.9f * 275.0f, 0.9f * 275.0f)
            .Left(500.0f + static_cast<float>(i) * 220.0f)
            .Top(1700.0f)
            .AppendTo(root);
        slot->SetIcon(UI::Atlas::Sprite("main", i == 1 ? "icon.coin" : "icon.star") * 2.0f);
        slot->CreateCountLabel(12 * (i + 1));
    }
    auto stars = UI::New<TireStars>(TireStarsAlign::Left, 1.5f);
    stars->Left(520.0f).Top(2000.0f).AppendTo(root);
    stars->SetTireStars(3);
    // Gives what the Appear calls started time to play before pixels are read.
    Run(0.4);
    const engine::Image image = Draw("widgets");
    // The green button's face is green; the red one's is red.
    const engine::Color32 green = At(image, CentreOf(*buttons[0]) + core::Vec2(0, 22));
    // Compares channels with a margin instead of an exact colour, so shading may change a little:
    // green 200 against red 150 passes, 190 against 150 doesn't. The int conversions make the
    // channels print as numbers.
    EXPECT_GT(green.g, green.r + 40) << int(green.r) << " " << int(green.g) << " " << int(green.b);
    const engine::Color32 red = At(image, CentreOf(*buttons[3]) + core::Vec2(0, 22));
    EXPECT_GT(red.r, red.g + 60);
}

TEST_F(Pictures, PopUpAndRateWindow) {
    // The window isn't appended by hand as the widgets of the sheet are.
    auto popUp = UI::New<PopUpWindow>(900, 700, true);
    popUp->SetTitle("settings.feedback");
    Run(0.3);
    const engine::Image framed = Draw("popup");
    // The backdrop darkens the screen; the panel is navy.
    const engine::Color32 corner = At(framed, {5, 5});
    // The bare clear colour sums to about 68 and would fail, so passing needs the backdrop drawn
    // over the corner.
    EXPECT_LT(corner.r + corner.g + corner.b, 60);
    popUp->Close();
    // Lets the closing take effect before the next window is made, to keep the two out of one
    // picture.
    Frame();
    auto rate = UI::New<RateWindow>(nullptr);
    Run(0.8);
    Draw("rate");
}

TEST_F(Pictures, SettingsAndLoader) {
    auto settings = UI::New<SettingsWindow>();
    Run(0.4);
    Draw("settings");
    settings->Remove();
    Frame();
    auto loader = UI::New<LoaderWindow>();
    Run(0.4);
    Draw("loader");
    loader->Remove();
    Frame();
    // The bar of a download the battle waits for, in each language, with the figure's
    // widest text.
    using Nimbra::Common::Localization;
    for (const char* lang : {"en", "ru", "fr"}) {
        // The language is loaded before the window is made, so its texts are built in that
        // language from the start.
        Localization::ReloadLocalization(lang, std::string("local/") + lang + "/strings/");
        auto waiting = UI::New<LoaderWindow>();
        // 4.2 of 9.1 million puts the bar at about 46 percent.
        waiting->ShowDownload(4.2e6, 9.1e6);
        Run(0.4);
        Draw(std::string("loader-download-") + lang);
        // The same window moves on to equal figures, so the second picture shows the bar at its
        // end.
        waiting->ShowDownload(9.1e6, 9.1e6);
        Run(0.1);
        Draw(std::string("loader-download-full-") + lang);
        waiting->Remove();
        Frame();
    }
    // The loaded language is shared by the whole program, so English is put back for the tests
    // that follow.
    Localization::ReloadLocalization("en", "local/en/strings/");
}

TEST_F(Pictures, SettingsRateAndTextWindowsInEveryLanguage) {
    using Nimbra::Common::Localization;
    // Stands outside the loop so that it covers the windows of all three languages.
    testing_support::ExpectLog growth(core::LogLevel::Warning, "Needgrow", 0);
    for (const char* lang : {"en", "ru", "fr"}) {
        Localization::ReloadLocalization(lang, std::string("local/") + lang + "/strings/");
        // Keeps the pictures of one language from overwriting those of another.
        const std::string suffix = std::string("-") + lang;
        auto settings = UI::New<SettingsWindow>();
        Run(0.4);
        Draw("settings-common" + suffix);
        settings->SwitchSection(2);
        Run(0.4);
        Draw("settings-info" + suffix);
        // Both text windows open while the settings window is still there; it is removed only
        // after this loop.
        for (const auto& [name, title, text] :
             {std::tuple{"privacy", "settings.button.privatePolicy",
                         Tarvok::GUI::InformationSettings::kPrivacyTextKey},
              std::tuple{"terms", "settings.button.termsOfUse",
                         Tarvok::GUI::InformationSettings::kTermsTextKey}}) {
            auto window = UI::New<TextWindow>(title, text);
            Run(0.4);
            Draw(std::string("text-") + name + suffix);
            // Moves the text to its far end, so a long text is seen at its start in one picture
            // and at its end in the next.
            window->zone().ScrollintTo(1.0f);
            Run(0.4);
            Draw(std::string("text-") + name + "-end" + suffix);
            window->Close();
            // Time for the closing to finish before the next text window opens.
            Run(0.2);
        }
        settings->Remove();
        auto rate = UI::New<RateWindow>(nullptr);
        Run(0.8);
        Draw("rate" + suffix);
        rate->Close();
        Run(0.2);
    }
    Localization::ReloadLocalization("en", "local/en/strings/");
}

TEST_F(Pictures, ResourceBlocks) {
    using Tarvok::Progress::ResourceID;
    // Both blocks are placed relative to this holder, so their tops and lefts are not screen
    // positions.
    auto holder = UI::New<UI::Rect>()->Style("top:200;center:0;width:1000;height:900;").AppendToRoot().Ref();
    auto large = UI::New<UsingResourceBlock>(
        ResourceID::Uranium, ResourceBlockStyle{ResourceBlockSize::Large, UI::TextAlign::right, "right:13;"});
    large->Style("top:0;left:0;").AppendTo(*holder);
    // The two blocks cover both orders of the figures: here the first is smaller, 40 against 125,
    // and below it is greater, 10 against 3.
    large->SetCounts(40, 125);
    auto small = UI::New<UsingResourceBlock>(ResourceID::Uranium, ResourceBlockStyle{});
    small->Style("top:0;left:400;").AppendTo(*holder);
    small->SetCounts(10, 3);
    Run(0.3);
    Draw("resource-blocks");
}

TEST_F(Pictures, SaveNoticesInEveryLanguage) {
    using Nimbra::Common::Localization;
    using Nimbra::DataProcess::SavedFile;
    using Nimbra::DataProcess::SaveHealth;
    using Nimbra::DataProcess::WriteFault;
    // Three alphabets outgrow the glyph page, which then grows.
    testing_support::ExpectLog growth(core::LogLevel::Warning, "Needgrow", 0);
    // Has to come before the SaveHealth reports below, since those are what the notices answer.
    SaveNotices::Start();
    for (const char* lang : {"en", "ru", "fr"}) {
        Localization::ReloadLocalization(lang, std::string("local/") + lang + "/strings/");
        SaveHealth::Written("progress", WriteFault::DiskFull);
        Run(0.2);
        Draw(std::string("save-failing-") + lang);
        // Clears the first fault, so that InUse is reported from a healthy state and not straight
        // after DiskFull.
        SaveHealth::Written("progress", WriteFault::None);
        SaveHealth::Written("progress", WriteFault::InUse);
        Run(0.2);
        Draw(std::string("save-inuse-") + lang);
        // Back to healthy, so the unreadable-file notices and the next language don't start with a
        // write fault standing.
        SaveHealth::Written("progress", WriteFault::None);
        // The game's progress alone, then a newer game's progress beside settings
        // that came back older, under a long folder name: the longest text.
        for (const bool settings : {false, true}) {
            const std::string folder = settings ? "/home/a-pilot-with-a-rather-long-name/.local/share/tarvok"
                                                : "/home/pilot/.local/share/tarvok";
            SaveHealth::Unreadable(
                SavedFile::Progress,
                {Nimbra::DataProcess::DamagedFile{folder + "/progress.sav", folder + "/progress.v2", "cut",
                                                  false, settings ? 2 : 1}},
                settings);
            // Both files are reported before any time passes, so one picture can show them
            // together.
            if (settings)
                SaveHealth::Unreadable(SavedFile::Settings,
                                       {Nimbra::DataProcess::DamagedFile{
                                           folder + "/prefs.sav", folder + "/prefs.damaged", "cut", false}},
                                       true);
            Run(0.4);
            // For English the two rounds give save-unreadable-en and save-unreadable-both-en.
            Draw(std::string("save-unreadable-") + (settings ? "both-" : "") + lang);
            // CloseAll reaches only the current pop-up, as WindowBasesTest shows. The Run after it
            // gives the closing time before the next report.
            PopUpWindow::CloseAll();
            Run(0.2);
        }
        // A file damaged beside the game, kept aside by its writer; on a page, where
        // the files lie in the browser's storage.
        for (const bool page : {false, true}) {
            // Set before the report, so the notice is made with the right answer. The lambda holds
            // its own copy of page because the services outlive the loop variable.
            KitServices::Get().filesInBrowser = [page] { return page; };
            SaveHealth::ChangedBeside(SavedFile::Progress,
                                      "/home/pilot/.local/share/tarvok/progress.damaged");
            Run(0.4);
            Draw(std::string("save-beside-") + (page ? "page-" : "") + lang);
            PopUpWindow::CloseAll();
            Run(0.2);
        }
        // The services are shared, so the answer is taken out again; otherwise the next language's
        // first notices would still be made as on a page.
        KitServices::Get().filesInBrowser = nullptr;
    }
    Localization::ReloadLocalization("en", "local/en/strings/");
}

} // namespace
} // namespace kit_test
