// The battle environment over the real application: the level and its scene load,
// the first touch starts the level, a lifted steering finger keeps a pause asked for
// meanwhile, a level that cannot load takes the player back, a scene still on its way
// is waited for under a loading window that shows the download, and the level
// scene's own sound follows the player's sound volume.
#include "presentation/battlescreens/support/BattleFixture.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/platform/LaterContent.h"
#include "framework/FApplication.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battlescreens/gui/BattleGuiController.h"
#include "presentation/battlescreens/gui/PauseButton.h"
#include "presentation/battleview/effects/SoundLevelEqualizer.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/kit/windows/LoaderWindow.h"
#include "support/LogGuard.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"

#include <cmath>
#include <filesystem>

namespace screens_test {
namespace {

using Tarvok::Battle::Core::LevelState;
using BattleEnv = BattleFixture;

core::Vec2 Middle() {
    return {Nimbra::UI::CameraGUI::width() * 0.5f, Nimbra::UI::CameraGUI::height() * 0.6f};
}

TEST_F(BattleEnv, TheFirstTouchStartsTheLevelAndTheLoaderLeavesAfterItsMinimum) {
    battle = Tarvok::Emvironments::BattleEnvironment::StartWithStatistic(StartRecord());
    Nimbra::FApplication::Environments().PushEnvironment(battle);
    auto loader = Nimbra::UI::New<Tarvok::GUI::Components::LoaderWindow>();
    // The loader's scene is built in the home and must outlive the battle's scene load.
    core::Weak<engine::SceneObject> scope(loader->scope());
    ASSERT_TRUE(scope.Get());
    battle->SetLoader(loader);
    ASSERT_TRUE(game->StepUntil([&] { return battle->Started(); }, 2.0));
    EXPECT_EQ(Nimbra::FApplication::Environments().Current(), battle.Get());
    ASSERT_TRUE(scope.Get() && scope.Get()->IsAlive()) << "the scene load took the loader's scene";
    EXPECT_TRUE(loader->texture()) << "the window shows the scene's picture";
    auto* front = battle->LevelFront();
    ASSERT_NE(front, nullptr);
    // The level waits for the player, and nothing scrolls until the first touch.
    game->StepFor(1.0);
    EXPECT_EQ(front->State().Value(), LevelState::WaitPlayers);
    EXPECT_FALSE(battle->BattleGUI().Pause()->bVisible());
    EXPECT_FALSE(loader->IsRemoved());
    const float scroll = front->Scrolling();
    game->StepFor(4.5);
    EXPECT_TRUE(loader->IsRemoved());
    game->Step();
    EXPECT_FALSE(scope.Get() && scope.Get()->IsAlive()) << "the loader's scene goes with it";
    EXPECT_EQ(front->Scrolling(), scroll);

    TapGui(Middle());
    EXPECT_TRUE(front->Connection().Controll.Ready);
    game->StepFor(0.2);
    EXPECT_EQ(front->State().Value(), LevelState::Process);
    EXPECT_TRUE(battle->BattleGUI().Pause()->bVisible());
    game->StepFor(1.0);
    EXPECT_GT(front->Scrolling(), scroll);
}

TEST_F(BattleEnv, LiftingTheSteeringFingerKeepsAPauseAskedForMeanwhile) {
    PushBattle();
    auto* front = battle->LevelFront();
    ASSERT_NE(front, nullptr);
    PressGui(Middle(), 0);
    game->StepFor(0.3);
    ASSERT_EQ(front->State().Value(), LevelState::Process);
    // A second finger on the pause button, while the first still steers.
    Nimbra::UI::Element& pause = *battle->BattleGUI().Pause();
    const core::Vec2 button = pause.v2Position() + pause.v2Size() * 0.5f;
    PressGui(button, 1);
    ReleaseGui(button, 1);
    game->StepFor(0.3);
    ReleaseGui(Middle(), 0);
    game->StepFor(0.5);
    EXPECT_EQ(front->State().Value(), LevelState::Paused);
    EXPECT_TRUE(front->Connection().Controll.PauseRequest);
}

TEST_F(BattleEnv, ALevelThatCannotLoadIsReportedAndTakesThePlayerBack) {
    auto* before = Nimbra::FApplication::Environments().Current();
    testing_support::ExpectLog missing(core::LogLevel::Error, "level file not found");
    testing_support::ExpectLog reported(core::LogLevel::Warning, "no level file");
    battle = Tarvok::Emvironments::BattleEnvironment::StartWithStatistic(StartRecord("company_9_99"));
    Nimbra::FApplication::Environments().PushEnvironment(battle);
    auto loader = Nimbra::UI::New<Tarvok::GUI::Components::LoaderWindow>();
    battle->SetLoader(loader);
    // The atlases load on their own time; the failure follows as soon as they are in.
    ASSERT_TRUE(game->StepUntil([&] { return battle->Removed; }, 30.0));
    EXPECT_TRUE(battle->StartFailed());
    EXPECT_TRUE(loader->IsRemoved());
    EXPECT_TRUE(battle->Removed);
    EXPECT_EQ(Nimbra::FApplication::Environments().Current(), before);
}

// The baked content without its level scenes, which come later as the browser's later
// download brings them: a tree of links to the content's folders beside the data
// folder, whose scenes folder starts empty.
class LateScene : public BattleFixture {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        baked = options.contentFolder;
        if (!fs::exists(baked / "scenes")) GTEST_SKIP() << "content not baked";
        mirror = root / "content";
        fs::create_directories(mirror / "scenes");
        for (const fs::directory_entry& entry : fs::directory_iterator(baked))
            if (entry.path().filename() != "scenes")
                fs::create_symlink(entry.path(), mirror / entry.path().filename());
        options.contentFolder = mirror;
        BattleFixture::SetUp();
        standIn.coming = 2;
        engine::StandInForLaterContent(&standIn);
    }
    void TearDown() override {
        engine::StandInForLaterContent(nullptr);
        BattleFixture::TearDown();
    }
    // The package that holds the scenes has come; the other is still on its way.
    void ScenesCome() {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(baked / "scenes"))
            fs::create_symlink(entry.path(), mirror / "scenes" / entry.path().filename());
        standIn.coming = 1;
        standIn.arrived = 1;
    }

    std::filesystem::path baked, mirror;
    engine::LaterContentStandIn standIn;
};

TEST_F(LateScene, TheBattleWaitsUnderItsDownloadsBarAndIsDrawnBeforeTheWindowGoes) {
    constexpr double kMB = 1048576.0;
    using Tarvok::GUI::Components::LoaderWindow;
    battle = Tarvok::Emvironments::BattleEnvironment::StartWithStatistic(StartRecord());
    Nimbra::FApplication::Environments().PushEnvironment(battle);
    auto loader = Nimbra::UI::New<LoaderWindow>();
    battle->SetLoader(loader);
    ASSERT_TRUE(game->StepUntil([&] { return battle->AwaitingScene(); }, 30.0));
    EXPECT_TRUE(standIn.fetchAsked) << "the wait asks for the download";
    ASSERT_NE(loader->download(), nullptr) << "the window shows the download";
    // The bar moves as the bytes come, and stays while the scene has not come, past
    // the window's minimum.
    float share = -1.0f;
    for (double loaded : {0.0, 1.5, 4.0, 7.5}) {
        standIn.bytes = {loaded * kMB, 8.0 * kMB};
        game->StepFor(2.0);
        EXPECT_GT(loader->download()->Share(), share) << loaded;
        share = loader->download()->Share();
    }
    EXPECT_EQ(loader->download()->Figure(), "93%");
    EXPECT_FALSE(battle->Started());
    EXPECT_FALSE(loader->IsRemoved());

    // The scene's package comes first: the battle starts without waiting for the rest.
    ScenesCome();
    ASSERT_TRUE(game->StepUntil([&] { return battle->Started(); }, 2.0));
    EXPECT_TRUE(engine::LaterContentArriving());
    auto* front = battle->LevelFront();
    ASSERT_NE(front, nullptr);
    // The level waits for the player at once; the window, up well past its minimum,
    // stays over the battle's first frames so that the interface is never shown
    // before its scene is.
    ASSERT_TRUE(game->StepUntil([&] { return front->State().Value() == LevelState::WaitPlayers; }, 2.0));
    EXPECT_FALSE(loader->IsRemoved()) << "the window went in the frame the level got ready";
    ASSERT_TRUE(game->StepUntil([&] { return loader->IsRemoved(); }, 1.0));
    EXPECT_GE(battle->FramesShown(), 3) << "the window went before the battle had been drawn";
}

// The battle played into OpenAL's loopback device: what the speakers would get.
class BattleSound : public BattleFixture {
protected:
    static constexpr int kMixRate = 48000;
    // The coast's surf repeats every 8 s; loudness over whole loops does not depend
    // on where in the loop a measure starts.
    static constexpr int kLoopFrames = 8 * 60;

    void SetUp() override {
        options.audio = [this]() -> std::unique_ptr<engine::AudioDevice> {
            std::unique_ptr<engine::OpenAlDevice> device = engine::OpenAlDevice::OpenLoopback(kMixRate);
            loopback_ = device.get();
            return device;
        };
        BattleFixture::SetUp();
        if (!loopback_ && !IsSkipped()) GTEST_SKIP() << "the OpenAL library has no loopback device";
    }
    // The root mean square of the left channel over the frames, stepping the game.
    double Heard(int frames) {
        std::vector<float> chunk(static_cast<size_t>(kMixRate / 60) * 2);
        double sum = 0.0;
        size_t count = 0;
        for (int i = 0; i < frames; ++i) {
            game->Step();
            loopback_->Render(chunk);
            for (size_t s = 0; s < chunk.size(); s += 2, ++count)
                sum += double(chunk[s]) * chunk[s];
        }
        return std::sqrt(sum / double(std::max<size_t>(count, 1)));
    }

    engine::OpenAlDevice* loopback_ = nullptr;
};

TEST_F(BattleSound, TheSceneSurfIsHeardAtThePlayersSoundVolume) {
    using Nimbra::Common::SoundManager;
    // Music off, so what is heard is the scene; the level waits for a touch, so nothing fires.
    Nimbra::Common::MusicManager::globalVolume(0.0f);
    PushBattle();
    ASSERT_TRUE(battle->Started());
    auto* equalizer = Tarvok::Battle::FrontEnd::SoundLevelEqualizer::Instance();
    ASSERT_NE(equalizer, nullptr);
    EXPECT_EQ(equalizer->BoundSources(), 1);

    Heard(60);
    const double full = Heard(kLoopFrames);
    EXPECT_GT(full, 0.01);
    SoundManager::masterVolume(0.5f);
    Heard(10);
    EXPECT_NEAR(Heard(kLoopFrames) / full, 0.5, 0.05);
    SoundManager::masterVolume(0.0f);
    Heard(10);
    EXPECT_LT(Heard(kLoopFrames), full * 0.01);
}

} // namespace
} // namespace screens_test
