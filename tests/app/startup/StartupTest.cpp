// The start-up sequence over the baked content: its steps frame by frame, the
// language choice, the hand-over with the loading picture, and failures that are
// reported, or end the run with their reason shown, without leaving the player in
// front of the loading picture.
#include "app/StartupFixture.h"

#include "app/startup/ConfigurationProvider.h"
#include "app/startup/LoadScreenPlaceholder.h"
#include "app/startup/StartupEnvironment.h"
#include "domain/model/StartEnvironmentRequest.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/audio/ClipLoader.h"
#include "engine/render/EglTestContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureLoader.h"
#include "engine/render/gles/GlesRenderDevice.h"
#include "framework/FApplication.h"
#include "framework/common/Utillities.h"
#include "framework/localization/Localization.h"
#include "framework/statistic/MetricsController.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/IMediationService.h"
#include "services/notifications/NotificationManager.h"
#include "support/LinkedContent.h"
#include "support/LogGuard.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/GUI.h"
#include "ui/text/label/Label.h"

#include <fstream>

namespace app_test {
namespace {

using Nimbra::FApplication;

// Content and services have to be set before Start(), because the first steps already run inside
// it. In a run without faults the frames after it do the interface, the language, the outside
// services, the game data and the hand-over in that order, so a count such as Frame(4) means "up
// to and including the game data".
class StartupTest : public StartupFixture {
protected:
    // Swaps in another content folder. The new Resources object needs its texture and audio
    // loaders registered again, and Utillities holds a plain pointer, so it must be given the new
    // object once the assignment has replaced the old one.
    void UseContent(const std::filesystem::path& content) {
        resources = std::make_unique<engine::Resources>(content);
        engine::RegisterTextureLoader(*resources);
        engine::RegisterAudioLoaders(*resources);
        Nimbra::Common::Utillities::SetResources(resources.get());
    }
    // Works only while the start-up is the current environment and throws after the hand-over.
    // Tests that look at it later take the pointer or reference beforehand.
    app::StartupEnvironment& Startup() {
        auto* env = dynamic_cast<app::StartupEnvironment*>(FApplication::Environments().Current());
        if (!env) throw std::logic_error("the start-up environment is not current");
        return *env;
    }
};

TEST_F(StartupTest, StepsRunFrameByFrameAndHandOverToTheFirstEnvironment) {
    Start();
    // The first two steps run inside the construction: the scale and the loading
    // picture. The interface waits for the next frame, so the first frame draws the
    // picture without paying for the atlases.
    app::StartupEnvironment* startup = &Startup();
    EXPECT_FLOAT_EQ(Nimbra::UI::Metrics::pointScale, 0.5f);
    EXPECT_FLOAT_EQ(Nimbra::UI::Metrics::tapZoneSize, 25.32f);
    ASSERT_NE(startup->LoadScreen(), nullptr);
    // The name here belongs to the step still to come: InitUI is current while its atlas is not
    // loaded yet. Further down, ThirdParty_Initer and Game_Initer are still current after their
    // work is done.
    EXPECT_STREQ(startup->CurrentStep()->Name(), "InitUI");
    EXPECT_FALSE(Nimbra::UI::Atlas::ContainsAtlas("main"));

    Frame(); // interface
    EXPECT_TRUE(Nimbra::UI::Atlas::ContainsAtlas("main"));
    EXPECT_STREQ(startup->CurrentStep()->Name(), "Local_Initer");
    EXPECT_FALSE(Nimbra::Statistic::MetricsController::Inited());
    Frame(); // language
    EXPECT_EQ(Nimbra::Common::Localization::prefix(), "en");
    EXPECT_FALSE(Nimbra::Notifications::NotificationManager::Prepared());
    Frame(); // outside services
    EXPECT_STREQ(startup->CurrentStep()->Name(), "ThirdParty_Initer");
    EXPECT_TRUE(Nimbra::Statistic::MetricsController::Inited());
    EXPECT_TRUE(Nimbra::Notifications::NotificationManager::Prepared());
    EXPECT_TRUE(Nimbra::Advertisement::AdsProvider::HasActive());
    // The outside services come up a frame before the game data, so nothing in their step can
    // count on Game::State().
    EXPECT_FALSE(Tarvok::Progress::Game::HasState());
    Frame(); // game data
    EXPECT_STREQ(startup->CurrentStep()->Name(), "Game_Initer");
    EXPECT_TRUE(Tarvok::Progress::Game::HasState());
    EXPECT_TRUE(Tarvok::Progress::Game::HasPrefs());
    // Having the game data does not end the start-up; the hand-over takes a frame of its own, and
    // tests use that gap to register handlers.
    EXPECT_EQ(FApplication::Environments().Current(), startup);
    Frame(); // hand-over
    Nimbra::Environments::Environment* first = FApplication::Environments().Current();
    ASSERT_NE(first, startup);
    EXPECT_EQ(first->TypeName(), "PlainEnvironment");
    EXPECT_TRUE(startup->Removed);
    EXPECT_EQ(startup->FirstEnvironment(), first);

    // The picture moved to the first environment's GUI and fades once it is ready.
    app::LoadScreenPlaceholder* picture = startup->LoadScreen();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->parentNode(), &static_cast<Nimbra::UI::GUI&>(*first->Gui).RootNode());
    // Counted from the hand-over frame, the picture is still there after 30 frames and gone by the
    // 50th, which leaves room for the held frames and the fade without fixing the exact length.
    Frame(30);
    EXPECT_FALSE(picture->IsRemoved());
    Frame(20);
    EXPECT_TRUE(picture->IsRemoved());
}

// One start: what was saved and what the system speaks, then the language that must come out, what
// must be on disk, and whether analytics must hear that the system language has no translation.
struct LanguageCase {
    const char* preference; // null: none
    const char* system;
    const char* chosen;
    const char* stored; // null: the preferences are not written
    bool reported;
};

class LanguageTest : public StartupTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, PreferenceFirstThenTheSystem) {
    const LanguageCase& c = GetParam();
    if (c.preference) {
        preferences->SetString("language", c.preference);
        // Saved before the write time is taken below, so the test's own write does not count as
        // one made by the start-up.
        preferences->Save();
    }
    // Without a saved preference the file may not exist yet. The error code keeps last_write_time
    // from throwing, and the time is compared only in the case that saved a preference first.
    std::error_code ec;
    const auto before = std::filesystem::last_write_time(folder / "preferences.json", ec);
    services.systemLanguage = c.system;
    Start();
    Frame(5);
    EXPECT_EQ(Nimbra::Common::Localization::prefix(), c.chosen);
    // A second Preferences object reads the file again, so the check sees what reached the disk
    // and not what the running game holds in memory.
    engine::Preferences saved(folder / "preferences.json");
    if (c.stored) {
        EXPECT_EQ(saved.GetString("language"), c.stored);
    } else {
        EXPECT_EQ(std::filesystem::last_write_time(folder / "preferences.json", ec), before);
    }
    const std::string analytics = ReadData("analytics.jsonl");
    // Matched as raw text, so the order of the keys and the lack of spaces matter. For German the
    // line must hold "noTranslated":"German".
    const std::string event =
        std::string(R"("event":"language","params":{"noTranslated":")") + c.system + "\"}";
    // Compares two booleans, so a case with reported false also fails when the event does turn up.
    EXPECT_EQ(analytics.find(event) != std::string::npos, c.reported) << analytics;
}

// German without a preference falls back to "en", is stored and reported. A saved "fr" wins over
// German, with no write and no report. A saved "de" is passed over for the system's Russian, and
// "ru" replaces it on disk. English is simply taken and stored.
INSTANTIATE_TEST_SUITE_P(Startup, LanguageTest,
                         testing::Values(LanguageCase{nullptr, "German", "en", "en", true},
                                         LanguageCase{"fr", "German", "fr", nullptr, false},
                                         LanguageCase{"de", "Russian", "ru", "ru", false},
                                         LanguageCase{nullptr, "English", "en", "en", false}));

TEST_F(StartupTest, AFailingServiceIsReportedAndTheGameStillStarts) {
    // The exception leaves the outside services step, which may fail: it costs a warning and the
    // sequence goes on. The same kind of exception from the game data step or the hand-over ends
    // the run.
    services.makeMediationService = []() -> core::Ref<Nimbra::Advertisement::IMediationService> {
        throw std::runtime_error("mediation down");
    };
    testing_support::ExpectLog report(core::LogLevel::Warning,
                                      "Startup step failed: ThirdParty_Initer: mediation down");
    Start();
    Frame(5);
    EXPECT_EQ(FApplication::Environments().Current()->TypeName(), "PlainEnvironment");
    // The game data step comes after the one that failed, so its state shows that the sequence
    // really continued.
    EXPECT_TRUE(Tarvok::Progress::Game::HasState());
}

// The texts a label tree shows, joined.
std::string TextsUnder(Nimbra::UI::Element& root) {
    std::string texts;
    root.EachChildren(
        [&](Nimbra::UI::Element& e) {
            // Elements that are not labels give null and are skipped. Each text ends with a line
            // break, so a phrase searched for on one line cannot be pieced together from two
            // labels.
            if (auto* label = dynamic_cast<Nimbra::UI::Label*>(&e)) texts += label->text() + "\n";
        },
        true);
    return texts;
}

using testing_support::LinkContentWithout;

// An item table that names one id twice stops the game data step: the reason goes to
// the log and onto the screen, the run is marked failed at once and closes after a
// while, and nothing is handed over.
TEST_F(StartupTest, AGameDataFaultStopsTheStartUpWithItsReasonShown) {
    namespace fs = std::filesystem;
    const fs::path broken = folder / "content";
    // The one file is left out of the linked folder so that an altered copy can be written in its
    // place, without touching the content the other tests use.
    LinkContentWithout(broken, "config/ItemsPrefabsConfig.json");
    std::ifstream in(fs::path(TARVOK_TEST_CONTENT) / "config/ItemsPrefabsConfig.json");
    std::string items((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string second = "\"id\": 402";
    const size_t at = items.find(second);
    // If the table's formatting or ids change, the test stops here instead of running on with an
    // unaltered table. Renaming 402 to 401 is what makes 401 appear twice.
    ASSERT_NE(at, std::string::npos);
    items.replace(at, second.size(), "\"id\": 401");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything reads the file.
    std::ofstream(broken / "config/ItemsPrefabsConfig.json") << items;
    UseContent(broken);

    // A list rather than a single value, so that the comparison below also proves the exit code
    // was set exactly once.
    std::vector<int> exitCodes;
    int closes = 0;
    services.exitWith = [&](int code) { exitCodes.push_back(code); };
    services.close = [&] { ++closes; };
    testing_support::ExpectLog failed(core::LogLevel::Error, "the game cannot start: Game_Initer failed:");
    Start();
    app::StartupEnvironment& startup = Startup();
    // The fourth frame runs the game data step. The exit code is set within that frame, while the
    // close request follows much later.
    Frame(4);
    EXPECT_NE(startup.Failure().find("is used twice"), std::string::npos) << startup.Failure();
    EXPECT_EQ(exitCodes, std::vector<int>{app::StartupEnvironment::kFailedExitCode});
    const std::string shown = TextsUnder(static_cast<Nimbra::UI::GUI&>(*startup.Gui).RootNode());
    EXPECT_NE(shown.find("Tarvok cannot start"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Loading the game data failed:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("is used twice"), std::string::npos) << shown;

    // At 60 frames a second this stops one second short of the closing time, and the 120 frames
    // below end one second past it. With a constant of 10 that would be 540 frames, then 660. The
    // extra second also shows that close is asked for once, not every frame.
    Frame(60 * int(app::StartupEnvironment::kFailureShownSeconds) - 60);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(startup.HandedOver());
    Frame(120);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(FApplication::Environments().Current(), &startup);
}

// The interface loads after the loading picture is up; an atlas it cannot load stops
// the start-up with the reason shown over the picture.
TEST_F(StartupTest, AnInterfaceFaultAfterTheFirstPictureIsShownOverIt) {
    const std::filesystem::path broken = folder / "content";
    // Only the map of the items atlas is missing, so the fault arises in InitUI, which runs in the
    // first frame and not in Start().
    LinkContentWithout(broken, "ui/atlas/items/map.txt");
    UseContent(broken);
    int exitCode = 0;
    services.exitWith = [&](int code) { exitCode = code; };
    testing_support::ExpectLog failed(core::LogLevel::Error,
                                      "the game cannot start: InitUI failed: Atlas items map not found");
    Start();
    app::StartupEnvironment& startup = Startup();
    ASSERT_NE(startup.LoadScreen(), nullptr);
    // Start() itself succeeds with the picture up, which proves that the failure below comes after
    // it.
    EXPECT_TRUE(startup.Failure().empty());
    Frame();
    EXPECT_EQ(exitCode, app::StartupEnvironment::kFailedExitCode);
    const std::string shown = TextsUnder(static_cast<Nimbra::UI::GUI&>(*startup.Gui).RootNode());
    EXPECT_NE(shown.find("Preparing the interface failed:"), std::string::npos) << shown;
    EXPECT_FALSE(startup.LoadScreen()->IsRemoved());
    // Further frames neither retry the failed step nor move on to the next one.
    Frame(3);
    EXPECT_STREQ(startup.CurrentStep()->Name(), "InitUI");
    EXPECT_FALSE(startup.HandedOver());
}

// A shader that does not compile would leave what it draws unseen, the player's jet
// among the lit models: the start-up stops on it, naming the file and the compiler's word.
TEST_F(StartupTest, AShaderThatDoesNotCompileStopsTheStartUp) {
    const auto& context = render_test::EglTestContext::Get();
    if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
    // Real compilation needs a GL ES device, and it has to be in place before Start() because the
    // shaders are compiled during the start-up.
    engine::Graphics::SetDevice(std::make_unique<engine::GlesRenderDevice>());
    namespace fs = std::filesystem;
    const fs::path broken = folder / "content";
    const std::string lit = "shaders/Tarvok/Lit.glsl";
    LinkContentWithout(broken, lit);
    std::ifstream in(fs::path(TARVOK_TEST_CONTENT) / lit);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string line = "vec3 normal = normalize(vNormal);";
    const size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    // The undeclared name breaks the fragment stage, and the compiler's message is searched for
    // the same spelling below, so both places must change together.
    text.replace(at, line.size(), "vec3 normal = normalize(vNormal) * strenght;");
    std::ofstream(broken / lit) << text;
    services.contentFolder = broken;
    int exitCode = 0;
    services.exitWith = [&](int code) { exitCode = code; };
    // The fault is logged twice, by the shader check and by the start-up. Both texts stop before
    // the compiler's own words, which differ between drivers.
    testing_support::ExpectLog logged(core::LogLevel::Error,
                                      "shader check: shaders/Tarvok/Lit.glsl: no keywords on");
    testing_support::ExpectLog failed(core::LogLevel::Error,
                                      "the game cannot start: CompileShaders failed: "
                                      "shaders/Tarvok/Lit.glsl: no keywords on: fragment stage:");
    Start();
    app::StartupEnvironment& startup = Startup();
    Frame();
    EXPECT_EQ(exitCode, app::StartupEnvironment::kFailedExitCode);
    EXPECT_NE(startup.Failure().find("strenght"), std::string::npos) << startup.Failure();
    EXPECT_EQ(startup.Failure().find("warning:"), std::string::npos) << "compiler notes stay in the log";
    const std::string shown = TextsUnder(static_cast<Nimbra::UI::GUI&>(*startup.Gui).RootNode());
    EXPECT_NE(shown.find("Tarvok cannot start"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Compiling the shaders failed:\nshaders/Tarvok/Lit.glsl"), std::string::npos)
        << shown;
    Frame(3);
    EXPECT_FALSE(startup.HandedOver());
}

// The hand-over is as essential as any step.
TEST_F(StartupTest, AHandOverThatFailsEndsTheRunToo) {
    // Called in the fifth frame, when all the steps have succeeded, so the failure is reported
    // under the hand-over's own name, InitComplited.
    services.makeFirstEnvironment = []() -> core::Ref<Nimbra::Environments::Environment> {
        throw std::runtime_error("no home");
    };
    int exitCode = 0;
    services.exitWith = [&](int code) { exitCode = code; };
    testing_support::ExpectLog failed(core::LogLevel::Error,
                                      "the game cannot start: InitComplited failed: no home");
    Start();
    Frame(5);
    EXPECT_EQ(exitCode, app::StartupEnvironment::kFailedExitCode);
}

TEST_F(StartupTest, ASuppliedEnvironmentTellsWhenItIsReady) {
    core::Ref<Nimbra::Environments::Environment> tutorial = services.makeFirstEnvironment();
    Tarvok::Model::StartEnvironmentRequest* request = nullptr;
    Start();
    // The handler fits only between the fourth and the fifth frame: earlier there is no game state
    // to own the event bus, later the request has already been sent.
    Frame(4);
    Tarvok::Progress::Game::State().EventBus().RegisterHandler<Tarvok::Model::StartEnvironmentRequest>(
        [&](Tarvok::Model::StartEnvironmentRequest& r) {
            r.Override(tutorial, true);
            // Kept because EnvironmentReady() is called on it many frames after the handler
            // returns, so the request must outlive the event that carried it.
            request = &r;
        });
    app::StartupEnvironment& startup = Startup();
    Frame();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(FApplication::Environments().Current(), tutorial.Get());
    EXPECT_THROW(request->Override(tutorial, false), std::logic_error);
    // Its scene is ready at once, but the picture waits for the supplier's word.
    Frame(60);
    // In a plain start the picture is gone within 50 frames of the hand-over, so after 60 only the
    // missing word from the supplier can be holding it.
    ASSERT_FALSE(startup.LoadScreen()->IsRemoved());
    request->EnvironmentReady();
    // Whole while the environment puts its first frames on screen, then it fades.
    Frame(app::StartupEnvironment::kLoadScreenHeldFrames - 1);
    // One frame short of the held count the picture is still fully opaque; three frames later the
    // fade must have begun.
    EXPECT_FLOAT_EQ(startup.LoadScreen()->color().a, 1.0f);
    Frame(3);
    EXPECT_LT(startup.LoadScreen()->color().a, 1.0f);
    Frame(60);
    EXPECT_TRUE(startup.LoadScreen()->IsRemoved());
}

// The server address may be left out, but when it is given it must be a text. Faults are thrown
// with the source's name in front, here "cfg", and broken JSON also names its line.
TEST(ThirdPartyConfigTest, SettingsTextsAndTheirFaults) {
    auto good =
        app::ThirdPartyConfig::Parse(R"({"MediationAppKey":"k1","ConfigServerAddress":"http://a"})", "cfg");
    EXPECT_EQ(good->MediationAppKey(), "k1");
    EXPECT_EQ(good->ConfigServerAddress(), "http://a");
    EXPECT_EQ(app::ThirdPartyConfig::Parse(R"({"MediationAppKey":"k"})", "cfg")->ConfigServerAddress(), "");
    struct Bad {
        const char* text;
        const char* message;
    };
    for (const Bad& bad :
         {Bad{"[1]", "cfg: the settings are not an object"},
          Bad{"{\"MediationAppKey\":\"\"}", "cfg: 'MediationAppKey' must be a text"},
          Bad{"{\"MediationAppKey\":\"k\",\"ConfigServerAddress\":3}", "'ConfigServerAddress'"},
          Bad{"{\"Media", "cfg: line 1"}}) {
        try {
            app::ThirdPartyConfig::Parse(bad.text, "cfg");
            // Reached only when Parse accepts a bad text. An exception of a type outside
            // runtime_error is not caught here and fails the test as well.
            ADD_FAILURE() << bad.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace app_test
