// Draws the shop page's tabs through GL ES at 540 x 1170 in every language into
// pictures left in the temporary folder to look at, and checks that no label lacks
// its text. Skips where the machine has no GL ES.
#include "../../engine/render/EglTestContext.h"
#include "../support/HomeFixture.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/localization/Localization.h"
#include "gui/kit/labels/TitleLine.h"
#include "gui/kit/widgets/selection/TabMenu.h"
#include "home/shell/HomeScreen.h"
#include "home/shop/ShopSection.h"
#include "support/LogGuard.h"
#include "ui/controls/PageSlider.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/CameraGUI.h"
#include "ui/text/label/Label.h"

#include <filesystem>

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;

constexpr int kPictureWidth = 540;
constexpr int kPictureHeight = 1170;

// Fixture for a home screen drawn off-screen: SetUp sizes the interface and makes the target
// texture, Draw renders the current interface into it and saves a PNG, and TearDown lets the
// texture go.
class ShopPictures : public HomeFixture {
protected:
    bool UseGles() const override { return true; }
    void SetUp() override {
        const auto& context = render_test::EglTestContext::Get();
        // The skip returns before the home fixture is set up, so on such a machine no target is
        // made.
        if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
        HomeFixture::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be tested
        // again here before anything is drawn.
        if (IsSkipped()) return;
        Tarvok::GUI::Helpers::TitleLineStyle::Init();
        // Three places keep a screen size of their own. All are given the picture's size, so
        // layout, text metrics and rendering agree.
        UI::CameraGUI::Update(kPictureWidth, kPictureHeight);
        UI::Metrics::SetScreenPixelsHigh(static_cast<float>(kPictureHeight));
        engine::SceneRenderer::Get().SetScreenPixels({kPictureWidth, kPictureHeight});
        target = core::Make<engine::RenderTexture>(kPictureWidth, kPictureHeight, true, 1);
    }
    void TearDown() override {
        // The texture goes first, while what the base fixture set up still stands.
        target.Reset();
        HomeFixture::TearDown();
    }
    void Draw(const std::string& name) {
        Frame();
        std::vector<engine::DrawItem> items;
        UI::GUI& gui = *dynamic_cast<UI::GUI*>(Home().Gui.Get());
        gui.CollectDrawItems(items);
        engine::CameraView view = UI::CameraGUI::View();
        view.clearColor = {0.0f, 0.106f, 0.161f, 1.0f};
        view.clear = engine::ClearFlags::Color;
        view.target = target.Get();
        renderer.Render(view, items);
        const auto folder = std::filesystem::temp_directory_path() / "tarvok-shop";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(engine::SavePng(engine::CaptureTexture(*target), folder / (name + ".png"), error))
            << error;
        // The marker is searched for inside the text, so a label with one missing piece in a
        // longer line fails too. Removed elements are passed over.
        gui.RootNode().SelfAndEachChildren(
            [&](UI::Element& e) {
                auto* label = dynamic_cast<UI::Label*>(&e);
                if (!label || e.IsRemoved()) return;
                EXPECT_EQ(label->text().find("#UNDEF#"), std::string::npos) << name << ": " << e.name();
            },
            true);
    }

    core::Ref<engine::RenderTexture> target;
    engine::FrameRenderer renderer;
};

TEST_F(ShopPictures, EveryTabInEveryLanguage) {
    testing_support::ExpectLog glyphs{core::LogLevel::Warning, "Needgrow", 0};
    for (const char* language : {"en", "ru", "fr"}) {
        // The strings are loaded before the home screen is opened, so its labels are built in the
        // language under test.
        Nimbra::Common::Localization::ReloadLocalization(language,
                                                         std::string("local/") + language + "/strings/");
        home.Reset();
        OpenHome();
        Screen().pageSlider().ShowPage(HomeScreen::Shop);
        auto& shop = static_cast<ShopSection&>(Screen().page(HomeScreen::Shop));
        for (int tab : {ShopSection::kCratesTab, ShopSection::kResourcesTab}) {
            // No tap is made here, so the section and the menu's selected button are each switched
            // by hand.
            shop.SwitchSection(tab);
            shop.storageMenu().SelectButton(tab);
            Run(1.5);
            Draw("shop." + std::to_string(tab) + "." + language);
        }
        // The opened screen is popped so that the next language starts from a fresh one rather
        // than on top of it.
        Nimbra::FApplication::Environments().PopEnvironment();
        Run(0.2);
    }
    // The loaded language outlives the test, so English is put back for whichever test runs next.
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
}

} // namespace
} // namespace home_test
