// Draws the mission-side windows through GL ES into pictures in the temporary
// folder, in each language, and checks that their texts are all found. Skips where
// the machine has no GL ES or the content is not baked.
#include "engine/render/EglTestContext.h"
#include "presentation/kit/support/ProfileFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/store/StoreState.h"
#include "domain/simulation/core/StartLevelData.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLoader.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/common/Utillities.h"
#include "framework/localization/Localization.h"
#include "presentation/battleview/effects/SceneComponents.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/windows/MessageWindow.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/windows/mission/fuel/FuelWindow.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"
#include "support/LogGuard.h"
#include "ui/gui/CameraGUI.h"
#include "ui/text/label/Label.h"

#include <filesystem>

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using Nimbra::Common::Localization;

// Puts each window into a wanted state, lets its animation run and hands it to Draw, which checks
// the label texts and writes a PNG. SetUp loads the language given as the test parameter and
// creates the one texture that all of a test's pictures share, so it has to come before any window
// is built. The tests change the profile through the fixture's helpers and progress objects, then
// call Run before Draw to let the window settle. Pictures are not compared with a reference; the
// assertions cover texts and window state.
class MissionPictures : public ProfileFixture, public testing::WithParamInterface<const char*> {
protected:
    bool UseGles() const override { return true; }
    void SetUp() override {
        const auto& context = render_test::EglTestContext::Get();
        // GTEST_SKIP returns from SetUp at this point, so neither the profile nor the texture
        // exists afterwards and the test body is not run.
        if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
        ProfileFixture::SetUp();
        // A skip inside the base SetUp returns from that function alone, so it has to be asked for
        // here before more is built on the fixture.
        if (IsSkipped()) return;
        Tarvok::GUI::Helpers::TitleLineStyle::Init();
        const std::string language = GetParam();
        // For "ru" the folder is local/ru/strings/. Loading comes before the test body, so the
        // windows are built with this language in place.
        Localization::ReloadLocalization(language, "local/" + language + "/strings/");
        target = core::Make<engine::RenderTexture>(kWidth, kHeight, true, 1);
    }
    // GoogleTest calls this even after a skipped SetUp, when target is still empty. What SetUp
    // made last is released first.
    void TearDown() override {
        target.Reset();
        ProfileFixture::TearDown();
    }
    // Advances one frame, tests the visible labels for the marker of a text that was not found,
    // then renders the GUI alone into the texture and saves it. Called with "gold.sale" in the
    // French run it writes gold.sale.fr.png, so the languages do not overwrite one another.
    void Draw(const std::string& name) {
        Frame();
        Gui().RootNode().SelfAndEachChildren(
            [&](UI::Element& e) {
                // Hidden labels are passed over, so a text that the current state does not show
                // cannot fail the test. A failure prints the element's parents and the drawing
                // still goes on.
                if (auto* label = dynamic_cast<UI::Label*>(&e); label && e.realVisible()) {
                    EXPECT_EQ(label->text().find("#UNDEF#"), std::string::npos) << e.parentStack();
                }
            },
            true);
        std::vector<engine::DrawItem> items;
        Gui().CollectDrawItems(items);
        // The view is a local copy of the GUI camera's. It is redirected to the texture and
        // cleared to opaque black, so nothing of the test's previous picture shows through.
        engine::CameraView view = UI::CameraGUI::View();
        view.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
        view.clear = engine::ClearFlags::Color;
        view.target = target.Get();
        renderer.Render(view, items);
        const auto folder = std::filesystem::temp_directory_path() / "tarvok-mission";
        std::filesystem::create_directories(folder);
        std::string error;
        engine::SavePng(engine::CaptureTexture(*target), folder / (name + "." + GetParam() + ".png"), error);
    }

    core::Ref<engine::RenderTexture> target;
    engine::FrameRenderer renderer;
};

TEST_P(MissionPictures, FuelWindowAndGoldPopUps) {
    SetFuel(2);
    auto fuel = UI::New<FuelWindow>();
    Run(0.8);
    Draw("fuel");
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10));
    Run(0.5);
    Draw("gold.sale");
    PopUpWindow::CloseAll();
    // The same call with the same price now has to draw the pop-up without the store offer. The
    // name is dereferenced directly, so the offer must be in the store at this point.
    Profile().Store().OffersSection().RemoveOffer(
        *Profile().Store().OffersSection().GetByName("notEnoughGold"));
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10));
    Run(0.5);
    Draw("gold.plain");
    PopUpWindow::CloseAll();
    // The time is in seconds, so this is two hours. The fuel window opened at the start is still
    // there and is drawn again in its unlimited state.
    Profile().Consumables().Fuel().AddUnlimTime(7200);
    Run(0.5);
    Draw("fuel.unlimited");
}

TEST_P(MissionPictures, MissionWindowOpenAndLocked) {
    const auto& levels = Profile().Journey().Chapters().at(0).Levels();
    // The four medals have the task values 1 to 4. Winning them all on Normal earns Medium, so the
    // open mission is drawn with more than one difficulty to choose from.
    auto& normal = levels[0]->GetDifficultyProgress(Tarvok::Model::Difficulty::Normal);
    for (int task = 1; task <= 4; ++task)
        normal.CompliteTask(static_cast<Tarvok::Progress::TaskID>(task));
    normal.CheckTasks();
    auto open = UI::New<SelectMissionWindow>(*levels[0]);
    Run(0.5);
    Draw("mission.open");
    open->Close();
    Run(0.2);
    // Before the preview's camera is rendered by hand, which leaves the GL state its own.
    auto locked = UI::New<SelectMissionWindow>(*levels[2]);
    Run(0.5);
    Draw("mission.locked");
    locked->Close();
    Run(0.2);

    // With the scene templates the game reads, the preview draws the level's diorama.
    engine::RegisterEngineComponents();
    Tarvok::Battle::FrontEnd::RegisterSceneComponents();
    auto& resources = Nimbra::Common::Utillities::Resources();
    // A loader may already be registered, for instance by an earlier language run in the same
    // process, so each is added only when absent.
    if (!resources.HasLoader<engine::Mesh>()) engine::RegisterMeshLoader(resources);
    if (!resources.HasLoader<engine::Template>()) engine::TemplateLoader::RegisterWith(resources);
    auto preview = UI::New<SelectMissionWindow>(*levels[0]);
    Run(0.5);
    auto* scope = preview->previewPicture().ScopeGO();
    ASSERT_NE(scope, nullptr);
    engine::Camera* camera = scope->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    // Draw renders just the items collected from the GUI, so the scene behind the preview has to
    // be rendered by its own camera first.
    camera->Render();
    Draw("mission.preview");
    preview->Close();
    Run(0.2);
}

// A mission whose level file is gone: START says so in a pop-up and keeps the fuel.
TEST_P(MissionPictures, AMissionThatCannotStartSaysSo) {
    SetFuel(3);
    // The handler swaps the level ID while the level is loading, so a valid mission ends up asking
    // for a file that does not exist. It must be registered before the start is tried.
    Profile().EventBus().RegisterHandler<Tarvok::Battle::Core::OnLevelLoadEvent>(
        [](Tarvok::Battle::Core::OnLevelLoadEvent& e) { e.OverrideLevelID("company_9_99"); });
    auto window = UI::New<SelectMissionWindow>(*Profile().Journey().Chapters().at(0).Levels().at(0));
    Run(0.5);
    {
        // Both guards live just as long as this block, which ties the expected error and warning
        // to the start attempt.
        testing_support::ExpectLog missing(core::LogLevel::Error, "level file not found");
        testing_support::ExpectLog refused(core::LogLevel::Warning, "Battle cannot start");
        window->startButton()->TryStartLevel();
    }
    Run(0.5);
    EXPECT_EQ(Profile().Consumables().Fuel().Count.Value(), 3);
    // The cast gives null both when no pop-up is open and when the current one is of another kind,
    // so one check covers both.
    ASSERT_NE(dynamic_cast<MessageWindow*>(PopUpWindow::Current()), nullptr);
    Draw("mission.broken");
}

// Every test runs once per language. The three tests draw 4, 3 and 1 pictures, which makes 8 per
// language and 24 in all.
INSTANTIATE_TEST_SUITE_P(Languages, MissionPictures, testing::Values("en", "ru", "fr"));

} // namespace
} // namespace kit_test
