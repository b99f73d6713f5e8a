// The start-up sequence over the baked content: its steps frame by frame, the
// language choice, the hand-over with the loading picture, and failures that are
// reported without leaving the player in front of the loading picture.
#include "StartupFixture.h"

#include "app/startup/ConfigurationProvider.h"
#include "app/startup/LoadScreenPlaceholder.h"
#include "app/startup/StartupEnvironment.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "framework/statistic/MetricsController.h"
#include "model/StartEnvironmentRequest.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/IMediationService.h"
#include "services/notifications/NotificationManager.h"
#include "support/LogGuard.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/GUI.h"

namespace app_test {
namespace {

using Nimbra::FApplication;

class StartupTest : public StartupFixture {
protected:
    // Throws once another environment has taken over, so a test that needs the start-up
    // environment later must fetch it before the hand-over frame.
    app::StartupEnvironment& Startup() {
        auto* env = dynamic_cast<app::StartupEnvironment*>(FApplication::Environments().Current());
        if (!env) throw std::logic_error("the start-up environment is not current");
        return *env;
    }
};

TEST_F(StartupTest, StepsRunFrameByFrameAndHandOverToTheFirstEnvironment) {
    Start();
    // The first two steps run inside the construction: the scale and the loading picture.
    app::StartupEnvironment* startup = &Startup();
    EXPECT_FLOAT_EQ(Nimbra::UI::Metrics::pointScale, 0.5f);
    EXPECT_FLOAT_EQ(Nimbra::UI::Metrics::tapZoneSize, 25.32f);
    ASSERT_NE(startup->LoadScreen(), nullptr);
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
    EXPECT_FALSE(Tarvok::Progress::Game::HasState());
    Frame(); // game data
    EXPECT_STREQ(startup->CurrentStep()->Name(), "Game_Initer");
    EXPECT_TRUE(Tarvok::Progress::Game::HasState());
    EXPECT_TRUE(Tarvok::Progress::Game::HasPrefs());
    // Loading the game data does not yet switch the environment: the hand-over takes a frame of
    // its own.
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
    // After 30 frames, half a second, the picture is still there; after 50, about 0.83 seconds, it
    // is gone. The fade has to end between the two.
    Frame(30);
    EXPECT_FALSE(picture->IsRemoved());
    Frame(20);
    EXPECT_TRUE(picture->IsRemoved());
}

// One start of the game: the stored preference and the system's language going in, the chosen
// language and its traces coming out.
struct LanguageCase {
    const char* preference; // null: none
    const char* system;
    const char* chosen;
    const char* stored; // null: the preferences are not written
    // Whether the analytics must name the system's language as one without a translation.
    bool reported;
};

class LanguageTest : public StartupTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, PreferenceFirstThenTheSystem) {
    const LanguageCase& c = GetParam();
    if (c.preference) {
        preferences->SetString("language", c.preference);
        preferences->Save();
    }
    std::error_code ec;
    // Taken after the preference is saved, so a later time means the start-up wrote the file. With
    // no file the call sets ec instead of throwing.
    const auto before = std::filesystem::last_write_time(folder / "preferences.json", ec);
    services.systemLanguage = c.system;
    Start();
    // Four frames take the start-up through to the hand-over, one for each step left after
    // construction.
    Frame(4);
    EXPECT_EQ(Nimbra::Common::Localization::prefix(), c.chosen);
    // A second object reads the file again, so it shows what reached the disk and not what the
    // running game holds in memory.
    engine::Preferences saved(folder / "preferences.json");
    if (c.stored) {
        EXPECT_EQ(saved.GetString("language"), c.stored);
    } else {
        EXPECT_EQ(std::filesystem::last_write_time(folder / "preferences.json", ec), before);
    }
    const std::string analytics = ReadData("analytics.jsonl");
    const std::string event =
        std::string(R"("event":"language","params":{"noTranslated":")") + c.system + "\"}";
    // Comparing two booleans also checks the opposite case: the event must be absent when no
    // report is expected.
    EXPECT_EQ(analytics.find(event) != std::string::npos, c.reported) << analytics;
}

// German has no translation, so English is chosen, stored and reported. A stored "fr" wins over
// the system and the file stays untouched. A stored "de" cannot be used, so the system's Russian
// replaces it. English from the system is stored without a report.
INSTANTIATE_TEST_SUITE_P(Startup, LanguageTest,
                         testing::Values(LanguageCase{nullptr, "German", "en", "en", true},
                                         LanguageCase{"fr", "German", "fr", nullptr, false},
                                         LanguageCase{"de", "Russian", "ru", "ru", false},
                                         LanguageCase{nullptr, "English", "en", "en", false}));

TEST_F(StartupTest, AFailingServiceIsReportedAndTheGameStillStarts) {
    // Set before Start, as the start-up receives the services there. The exception is thrown
    // inside the step for outside services.
    services.makeMediationService = []() -> core::Ref<Nimbra::Advertisement::IMediationService> {
        throw std::runtime_error("mediation down");
    };
    testing_support::ExpectLog report(core::LogLevel::Warning,
                                      "Startup step failed: ThirdParty_Initer: mediation down");
    Start();
    // The same four frames as in a clean start are enough: the failed step is reported with its
    // name and passed over without delaying the next one.
    Frame(4);
    EXPECT_EQ(FApplication::Environments().Current()->TypeName(), "PlainEnvironment");
    EXPECT_TRUE(Tarvok::Progress::Game::HasState());
}

TEST_F(StartupTest, ASuppliedEnvironmentTellsWhenItIsReady) {
    core::Ref<Nimbra::Environments::Environment> tutorial = services.makeFirstEnvironment();
    Tarvok::Model::StartEnvironmentRequest* request = nullptr;
    Start();
    // Three frames bring the game state, whose event bus the handler needs. The fourth sends the
    // request, so registering has to happen exactly in between.
    Frame(3);
    Tarvok::Progress::Game::State().EventBus().RegisterHandler<Tarvok::Model::StartEnvironmentRequest>(
        [&](Tarvok::Model::StartEnvironmentRequest& r) {
            // With true the supplier promises to call EnvironmentReady, and the loading picture
            // stays until then.
            r.Override(tutorial, true);
            // The address is used after the handler has returned, so the request has to outlive
            // its own dispatch.
            request = &r;
        });
    // Fetched now, because Startup() would throw after the next frame.
    app::StartupEnvironment& startup = Startup();
    Frame();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(FApplication::Environments().Current(), tutorial.Get());
    // A request accepts one environment; a second Override is refused even with the same one.
    EXPECT_THROW(request->Override(tutorial, false), std::logic_error);
    // Its scene is ready at once, but the picture waits for the supplier's word.
    Frame(60);
    ASSERT_FALSE(startup.LoadScreen()->IsRemoved());
    // The 60 frames before this are more than the 50 after which the picture is gone in a normal
    // start, so it was waiting for this call and not still fading.
    request->EnvironmentReady();
    Frame(60);
    EXPECT_TRUE(startup.LoadScreen()->IsRemoved());
}

TEST(ThirdPartyConfigTest, SettingsTextsAndTheirFaults) {
    auto good =
        app::ThirdPartyConfig::Parse(R"({"MediationAppKey":"k1","ConfigServerAddress":"http://a"})", "cfg");
    EXPECT_EQ(good->MediationAppKey(), "k1");
    EXPECT_EQ(good->ConfigServerAddress(), "http://a");
    // The server address may be missing and then reads as empty, while the app key is required.
    EXPECT_EQ(app::ThirdPartyConfig::Parse(R"({"MediationAppKey":"k"})", "cfg")->ConfigServerAddress(), "");
    struct Bad {
        const char* text;
        const char* message;
    };
    // Each message is looked for as a part of the error text. An empty key is refused just like a
    // wrong type, and text cut off in the middle is reported with its line.
    for (const Bad& bad :
         {Bad{"[1]", "cfg: the settings are not an object"},
          Bad{"{\"MediationAppKey\":\"\"}", "cfg: 'MediationAppKey' must be a text"},
          Bad{"{\"MediationAppKey\":\"k\",\"ConfigServerAddress\":3}", "'ConfigServerAddress'"},
          Bad{"{\"Media", "cfg: line 1"}}) {
        try {
            app::ThirdPartyConfig::Parse(bad.text, "cfg");
            // Reached when Parse did not throw. It marks the test as failed but lets the remaining
            // rows run.
            ADD_FAILURE() << bad.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace app_test
