#include "driver/GameDriver.h"

#include "app/startup/LoadScreenPlaceholder.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "engine/device/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/BottomMenu.h"
#include "presentation/home/shell/HomeScreen.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/AdvertCardView.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "support/LogGuard.h"
#include "ui/drawables/Panel.h"
#include "ui/gui/CameraGUI.h"

#include <csignal>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using driver::kStartupFrames;

// A data folder of the test's own over the baked content.
struct DriverFixture : driver::DataFolderTest {};

TEST_F(DriverFixture, TouchesAndKeysGoThroughTheRealInputPath) {
    driver::GameDriver game(options);
    std::vector<std::string> seen;
    game.Engine().On(engine::FrameStage::Input, [&](const engine::Time&) {
        const engine::Input& input = game.Engine().GetInput();
        std::string frame;
        for (const engine::Touch& t : input.Touches())
            frame += fmt::format("{}:{}@{},{} ", t.id, engine::TouchPhaseName(t.phase), t.position.x,
                                 t.position.y);
        if (input.BackPressed()) frame += "back ";
        if (!frame.empty()) seen.push_back(frame);
    });
    game.Tap({100, 200});
    const core::Vec2 path[] = {{10, 10}, {20, 30}, {40, 60}};
    game.Drag(path);
    game.PressBack();
    const std::vector<std::string> expected = {
        "0:Began@100,200 ", "0:Ended@100,200 ", "0:Began@10,10 ", "0:Moved@20,30 ",
        "0:Moved@40,60 ",   "0:Ended@40,60 ",   "back ",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(game.Engine().GetTime().FrameCount(), 8);
    EXPECT_NEAR(game.Engine().GetTime().SinceStart(), 8.0 / 60.0, 1e-9);
}

TEST_F(DriverFixture, TheMapScopeDrawsIntoItsPictureAndTheGuiDrawsOverTheScene) {
    driver::GameDriver game(options);
    game.Step(kStartupFrames);
    auto* device = dynamic_cast<engine::NullRenderDevice*>(&engine::Graphics::Device());
    ASSERT_NE(device, nullptr) << "headless boots on the null device";
    device->ClearRecord();
    game.Engine().SetRendering(true);
    game.Step();
    const auto& passes = device->Passes();
    ASSERT_EQ(passes.size(), 3u) << "the map's camera, the home's camera, the GUI";
    // The map's camera clears its own picture to the chart's navy.
    const engine::Color navy{0.0f, 26.0f / 255.0f, 54.0f / 255.0f, 1.0f};
    const auto map =
        std::find_if(passes.begin(), passes.end(), [](const engine::PassDesc& p) { return p.target != 0; });
    ASSERT_NE(map, passes.end());
    EXPECT_TRUE(map->clearColor);
    EXPECT_NEAR(map->color.z, navy.z, 0.01f);
    EXPECT_NEAR(map->color.x, navy.x, 0.01f);
    // The GUI keeps the 3-D picture and clears only depth.
    const engine::PassDesc& gui = passes.back();
    EXPECT_EQ(gui.target, 0u);
    EXPECT_FALSE(gui.clearColor);
    EXPECT_TRUE(gui.clearDepth);
    EXPECT_EQ(gui.viewport.width, options.screenPixels.x);
}

// Notes the scene hooks the frame runner reaches, with the frame each ran in.
class HookLog : public engine::ComponentOf<HookLog> {
public:
    std::string text;

protected:
    void Start() override { text += "Start "; }
    void FixedUpdate() override { text += "Fixed "; }
    void Update() override { text += "Update "; }
    void LateUpdate() override { text += "Late "; }
    void OnDestroy() override { text += "Destroy "; }
};

TEST_F(DriverFixture, SceneHooksRunInTheFrameStages) {
    driver::GameDriver game(options);
    // Past the start-up, whose hand-over to the home loads the home's scene.
    game.Step(kStartupFrames + 3);
    core::Ref<engine::SceneObject> object = engine::SceneObject::Create("Probe");
    core::Ref<HookLog> log(&object->AddComponent<HookLog>());
    // 20 ms steps at 60 frames a second: one in each of these frames, none in the sixth.
    game.Step(2);
    engine::Destroy(*object);
    game.Step();
    EXPECT_EQ(log->text, "Start Fixed Update Late Fixed Update Late Fixed Update Late Destroy ");
    EXPECT_TRUE(object->IsRemoved());
}

// Each stop signal closes through the one close path, which keeps the settings and
// writes the profile's last change.
TEST_F(DriverFixture, StopSignalsCloseThroughTheOneClosePathAndSave) {
    const auto gold = [] { return Tarvok::Progress::Game::State().Consumables().Gold().Value(); };
    int expected = 0;
    for (int signal : {SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        {
            driver::GameDriver game(options);
            game.App().GetPreferences().SetFloat("music", 0.25f);
            int closes = 0;
            game.Engine().OnClose().Connect([&] { ++closes; });
            game.Engine().On(engine::FrameStage::Updates, [&](const engine::Time& time) {
                if (time.FrameCount() != kStartupFrames + 2) return;
                // Not yet written by the clock's save: only the closing one keeps it.
                Tarvok::Progress::Game::State().Consumables().AddGold(7, "test");
                expected = gold();
                std::raise(signal);
            });
            EXPECT_EQ(game.App().Run(), 0);
            EXPECT_EQ(closes, 1);
            EXPECT_EQ(game.Engine().GetTime().FrameCount(), kStartupFrames + 2);
        }
        engine::Preferences saved(options.dataFolder / "preferences.json");
        EXPECT_EQ(saved.GetFloat("music"), 0.25f);
        driver::GameDriver again(options);
        again.Step(kStartupFrames);
        EXPECT_EQ(gold(), expected);
    }
}

// A library may end the process with exit() in the middle of a frame (the window
// system's does when its server goes away): the game's statics then go with a game
// still running, and none may crash on what went before it.
TEST_F(DriverFixture, AnExitInTheMiddleOfAFrameEndsTheProcessCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            driver::GameDriver game(options);
            // The child's own folder goes first: it never reaches the fixture's tear-down.
            game.Engine().On(engine::FrameStage::Updates, [folder = root](const engine::Time& time) {
                if (time.FrameCount() != kStartupFrames + 20) return;
                fs::remove_all(folder);
                std::exit(0);
            });
            game.App().Run();
        },
        testing::ExitedWithCode(0), "");
}

// The played profile of 122 stars whose consumables lost their name comes back from
// the backup, which still holds it after the game has saved; a data folder removed
// while the game runs holds the profile again after a clean close.
TEST_F(DriverFixture, APlayedProfileSurvivesADamagedSaveAndARemovedFolder) {
    const auto stars = [] { return Tarvok::Progress::Game::State().Consumables().Stars().Value(); };
    const auto play = [&](int add, double seconds, driver::GameDriver& game) {
        Tarvok::Progress::Game::State().Consumables().AddStars(add, "level");
        game.StepFor(seconds);
    };
    {
        driver::GameDriver game(options);
        game.Step(kStartupFrames);
        play(122, 1.5, game);
        play(1, 1.5, game);
    }
    // One flipped bit in the body: "consumables" reads "cOnsumables".
    const fs::path sav = options.dataFolder / "progress.sav";
    std::vector<uint8_t> file;
    {
        std::ifstream in(sav, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string body;
    for (size_t i = 14; i < file.size(); ++i)
        body.push_back(static_cast<char>(file[i] ^ file[4 + (i - 14) % 10]));
    const size_t at = body.find("\"consumables\"");
    ASSERT_NE(at, std::string::npos);
    file[14 + at + 2] ^= 0x20;
    {
        std::ofstream(sav, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    {
        testing_support::ExpectLog aside(core::LogLevel::Warning, "kept as progress.damaged");
        testing_support::ExpectLog backup(core::LogLevel::Warning, "read from its backup");
        driver::GameDriver game(options);
        game.Step(kStartupFrames);
        EXPECT_EQ(stars(), 122);
        play(5, 2.5, game);
        EXPECT_TRUE(fs::exists(options.dataFolder / "progress.damaged"));
        fs::remove_all(options.dataFolder);
        testing_support::ExpectLog remade(core::LogLevel::Warning, "was gone and is made again", 0);
        // Made again at once, with its lock, before another copy could take it.
        testing_support::ExpectLog claimed(core::LogLevel::Warning, "lost its lock and is claimed again");
        play(1, 0.1, game);
        game.Engine().Quit();
        game.Step();
    }
    driver::GameDriver game(options);
    game.Step(kStartupFrames);
    EXPECT_EQ(stars(), 128);
}

TEST_F(DriverFixture, SavesTheFrameDrawnWithGl) {
    options.gl = true;
    options.screenPixels = {270, 585};
    std::unique_ptr<driver::GameDriver> game;
    try {
        game = std::make_unique<driver::GameDriver>(options);
    } catch (const app::BootError& e) {
        GTEST_SKIP() << e.what();
    }
    game->Step(kStartupFrames);
    game->StepFor(2.0); // the home reports ready after a second, then the loading picture fades
    const engine::Image image = game->CaptureFrame();
    ASSERT_EQ(image.width, 270);
    ASSERT_EQ(image.height, 585);
    // The map's navy chart shows through the middle, and the selected map button's
    // pale light sits low in the middle.
    const engine::Color32 middle = image.At(4, 292);
    EXPECT_GT(int(middle.b), int(middle.r) + 10) << "no map picture in the middle";
    const engine::Color32 plate = image.At(4, 30);
    const Nimbra::UI::Element& button = Tarvok::Emvironments::Base::BottomMenu::Current()->ButtonMap();
    const core::Vec2 centre = button.v2Position() + button.v2Size() * 0.5f;
    const engine::Color32 lit = image.At(int(centre.x), 585 - 1 - int(centre.y));
    EXPECT_GT(int(lit.r) + lit.g + lit.b, int(plate.r) + plate.g + plate.b + 60)
        << "no lit button at " << centre.x;
    EXPECT_TRUE(game->SavePng(root / "frame.png"));
    EXPECT_GT(fs::file_size(root / "frame.png"), 0u);
}

TEST_F(DriverFixture, BootsIntoTheHomeAndTapsAPageButtonByName) {
    driver::GameDriver game(options);
    game.Step(kStartupFrames);
    auto* home =
        dynamic_cast<Tarvok::Emvironments::BaseEnvironment*>(Nimbra::FApplication::Environments().Current());
    ASSERT_NE(home, nullptr) << "the start-up hands over to the home";
    EXPECT_TRUE(driver::FindShownElement(app::LoadScreenPlaceholder::kName))
        << "the loading picture covers it";
    game.StepFor(1.8);
    EXPECT_FALSE(driver::FindShownElement(app::LoadScreenPlaceholder::kName)) << "and fades a second later";
    auto* screen = Tarvok::Emvironments::Base::HomeScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->pageSlider().curentPageIndex(), Tarvok::Emvironments::Base::HomeScreen::Map);
    ASSERT_TRUE(game.TapElement("bottommenu.storage"));
    game.StepFor(0.8);
    EXPECT_EQ(screen->pageSlider().curentPageIndex(), Tarvok::Emvironments::Base::HomeScreen::Storage);
}

// A landscape window keeps the portrait frame in its middle: the game's screen, its
// GUI and its pointers are the frame's, and taps still find their buttons.
TEST_F(DriverFixture, ALandscapeWindowPlaysInThePortraitFrame) {
    options.screenPixels = {1000, 800};
    driver::GameDriver game(options);
    game.Step(kStartupFrames);
    EXPECT_EQ(game.Engine().ScreenPixels(), core::IVec2(370, 800));
    EXPECT_EQ(game.Engine().ScreenFrame(), (engine::RectInt{315, 0, 370, 800}));
    EXPECT_EQ(Nimbra::UI::CameraGUI::width(), 370);

    // A finger in the window lands in the frame's pixels, from the frame's corner.
    game.Platform().Inject(engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerHover, -1,
                                                          core::Vec2(415.0f, 200.0f)));
    game.Step();
    EXPECT_EQ(game.Engine().GetInput().PointerPosition(), core::Vec2(100.0f, 200.0f));

    game.StepFor(1.8);
    auto* screen = Tarvok::Emvironments::Base::HomeScreen::Current();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(game.TapElement("bottommenu.storage"));
    game.StepFor(0.8);
    EXPECT_EQ(screen->pageSlider().curentPageIndex(), Tarvok::Emvironments::Base::HomeScreen::Storage);
}

TEST_F(DriverFixture, TheAdvertCardCoversTheGameAndItsSkipButtonEndsIt) {
    options.gl = true;
    options.screenPixels = {360, 780};
    std::unique_ptr<driver::GameDriver> game;
    try {
        game = std::make_unique<driver::GameDriver>(options);
    } catch (const app::BootError& e) {
        GTEST_SKIP() << e.what();
    }
    game->Step(kStartupFrames);
    game->StepFor(1.0);
    auto& rewarded = Nimbra::Advertisement::AdsProvider::active().Rewarded();
    std::optional<Nimbra::Advertisement::VideoViewResult> result;
    ASSERT_TRUE(rewarded.Start([&](Nimbra::Advertisement::VideoViewResult r) { result = r; }, "FuelRestore"));
    game->StepFor(1.2);
    ASSERT_TRUE(driver::FindShownElement(Nimbra::Advertisement::AdvertCardView::kCardName));
    EXPECT_TRUE(game->SavePng(fs::temp_directory_path() / "tarvok-advert-card.png"));
    ASSERT_TRUE(game->TapElement(Nimbra::Advertisement::AdvertCardView::kSkipButtonName));
    EXPECT_FALSE(driver::FindShownElement(Nimbra::Advertisement::AdvertCardView::kCardName));
    game->StepFor(6.0);
    ASSERT_TRUE(result.has_value());
    EXPECT_NE(*result, Nimbra::Advertisement::VideoViewResult::Complited) << "a skipped card earns nothing";
}

TEST_F(DriverFixture, BootFailsWithOneLineWithoutContent) {
    options.contentFolder = root / "missing";
    try {
        driver::GameDriver game(options);
        FAIL() << "booted without content";
    } catch (const app::BootError& e) {
        EXPECT_NE(std::string(e.what()).find("no content in"), std::string::npos) << e.what();
    }
}

} // namespace
