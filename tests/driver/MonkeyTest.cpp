// A seeded monkey over the whole game: it taps buttons and empty places, drags,
// presses back, resizes the screen, loses and regains focus, switches the language
// and jumps the clock. Nothing may crash or report an error, and from wherever it
// got to, back presses (and a battle's pause and quit) lead home to the map. The
// short run goes with the tests; TARVOK_MONKEY_FRAMES sets a longer one and
// TARVOK_MONKEY_SEED another seed.
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"
#include "presentation/kit/services/KitServices.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"

#include "core/math/Random.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/localization/Localization.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/HomeScreen.h"
#include "services/advertisement/AdvertCardView.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <list>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace UI = Nimbra::UI;
using HomeScreen = Tarvok::Emvironments::Base::HomeScreen;

constexpr int kShortRunFrames = 6000;

std::string CurrentType() {
    auto* current = Nimbra::FApplication::Environments().Current();
    return current ? current->TypeName() : "none";
}

// The names of the shown elements of the active screen, for a report of where a run got stuck.
std::string ShownNames() {
    std::string names;
    UI::GUI* gui = UI::GUI::Active();
    if (!gui || gui->removed()) return names;
    auto visit = [&](auto& self, UI::Element& element) -> void {
        if (!element.realVisible() || element.IsRemoved()) return;
        if (!element.name().empty()) names += element.name() + " ";
        for (UI::Element* child = element.firstChild(); child; child = child->nextElement())
            self(self, *child);
    };
    visit(visit, gui->RootNode());
    return names;
}

// The centres of the shown, touchable elements of the active screen, in touch pixels.
std::vector<core::Vec2> Touchables() {
    std::vector<core::Vec2> found;
    UI::GUI* gui = UI::GUI::Active();
    if (!gui || gui->removed()) return found;
    auto visit = [&](auto& self, UI::Element& element) -> void {
        if (!element.realVisible() || element.IsRemoved()) return;
        if (!element.name().empty()) found.push_back(driver::TouchPoint(element));
        for (UI::Element* child = element.firstChild(); child; child = child->nextElement())
            self(self, *child);
    };
    visit(visit, gui->RootNode());
    return found;
}

class Monkey {
public:
    Monkey(driver::GameDriver& game, uint32_t seed)
        : game_(game)
        , random_(seed) {}

    // One random action of a few frames.
    void Act() {
        const core::IVec2 screen = game_.Engine().ScreenPixels();
        auto anywhere = [&] {
            return core::Vec2(random_.Range(0.0f, static_cast<float>(screen.x)),
                              random_.Range(0.0f, static_cast<float>(screen.y)));
        };
        const int roll = random_.Range(0, 100);
        if (roll < 40) {
            const std::vector<core::Vec2> targets = Touchables();
            game_.Tap(targets.empty()
                          ? anywhere()
                          : targets[static_cast<size_t>(random_.Range(0, static_cast<int>(targets.size())))]);
        } else if (roll < 50) {
            game_.Tap(anywhere());
        } else if (roll < 62) {
            std::vector<core::Vec2> path{anywhere()};
            for (int i = random_.Range(1, 12); i > 0; --i)
                path.push_back(path.back() +
                               core::Vec2(random_.Range(-80.0f, 80.0f), random_.Range(-80.0f, 80.0f)));
            game_.Drag(path);
        } else if (roll < 72) {
            game_.PressBack();
        } else if (roll < 75) {
            static constexpr core::IVec2 kSizes[] = {
                {540, 1170}, {360, 780}, {720, 1280}, {1080, 1920}, {600, 1240}};
            engine::PlatformEvent resize = engine::PlatformEvent::Of(engine::PlatformEventKind::Resized);
            resize.size = kSizes[random_.Range(0, 5)];
            game_.Platform().Inject(resize);
            game_.Step();
        } else if (roll < 78) {
            game_.Platform().Inject(engine::PlatformEvent::Of(engine::PlatformEventKind::FocusLost));
            game_.Step(random_.Range(1, 30));
            game_.Platform().Inject(engine::PlatformEvent::Of(engine::PlatformEventKind::FocusGained));
            game_.Step();
        } else if (roll < 80) {
            static const char* kLanguages[] = {"en", "ru", "fr"};
            const std::string code = kLanguages[random_.Range(0, 3)];
            Nimbra::Common::Localization::ReloadLocalization(code, "local/" + code + "/strings/");
            game_.Step();
        } else if (roll < 83) {
            // A stalled or sleeping device: from a second to a day.
            game_.Advance(random_.Chance(0.8f) ? random_.Range(1.0f, 30.0f) : random_.Range(60.0f, 86400.0f));
            game_.Step();
        } else {
            game_.Step(random_.Range(1, 90));
        }
    }

    // Back presses, and in a battle its pause, quit and result buttons, until the home's map shows.
    bool FindTheWayHome() {
        // The depth of the back-key stack when a close or cancel button last took no tap,
        // and whether it has had its one second try at that depth: a window on its way
        // out still takes taps, and a tap may open something of the window over it.
        int coveredAtDepth = -1;
        bool retried = false;
        for (int attempt = 0; attempt < 40; ++attempt) {
            // An advert the player asked for takes every touch until it has run.
            if (driver::FindShownElement(Nimbra::Advertisement::AdvertCardView::kCardName)) {
                game_.StepFor(1.0);
                continue;
            }
            // Pop-ups and confirmation panels take no back key: their way out is their
            // close or cancel button.
            Nimbra::Environments::Environment* env = Nimbra::FApplication::Environments().Current();
            const int depth = env ? env->EscapeActionCount() : 0;
            const bool mayTap =
                coveredAtDepth < 0 || depth < coveredAtDepth || (depth == coveredAtDepth && !retried);
            if (CurrentType() == "BaseEnvironment" && mayTap) {
                std::optional<core::Vec2> close = driver::LocateElement("closeButton");
                if (!close && driver::FindShownElement("ConfirmPopUp"))
                    close = driver::LocateElement("_cancelButton");
                if (close) {
                    game_.Tap(*close);
                    game_.StepFor(0.7);
                    // A panel under full-screen windows takes no tap: the back key closes
                    // windows until fewer stand over it than at this try.
                    const std::optional<core::Vec2> still = driver::LocateElement(
                        driver::FindShownElement("closeButton") ? "closeButton" : "_cancelButton");
                    if (!still || *still != *close) continue;
                    retried = depth == coveredAtDepth;
                    coveredAtDepth = depth;
                }
            }
            if (CurrentType() == "BaseEnvironment" && HomeScreen::Current() &&
                !driver::FindShownElement("ConfirmPopUp")) {
                if (HomeScreen::Current()->pageSlider().curentPageIndex() == HomeScreen::Map) return true;
                if (auto map = driver::LocateElement("bottommenu.map")) {
                    game_.Tap(*map);
                    game_.StepFor(1.0);
                    if (HomeScreen::Current() &&
                        HomeScreen::Current()->pageSlider().curentPageIndex() == HomeScreen::Map)
                        return true;
                }
            }
            // A battle's way out is its pause window's quit, which asks first; a pop-up over
            // the second-chance window (gold too short) closes first.
            if (CurrentType() == "BattleEnvironment") {
                std::optional<core::Vec2> exit;
                for (const char* name : {"closeButton", "_confirmButton", "_quitButton", "_buttonClose",
                                         "_buttonExit", "_buttonGet", "PauseButton"})
                    if (!exit) exit = driver::LocateElement(name);
                if (exit) {
                    game_.Tap(*exit);
                    game_.StepFor(0.7);
                    continue;
                }
                // A level waiting for the first touch has no pause yet: the touch starts it.
                if (!driver::FindShownElement("PauseButton")) {
                    const core::IVec2 screen = game_.Engine().ScreenPixels();
                    game_.Tap(core::Vec2(screen.x * 0.5f, screen.y * 0.3f));
                    game_.StepFor(0.7);
                }
            }
            game_.PressBack();
            game_.StepFor(0.7);
        }
        return false;
    }

    // From home, the mission window of a random opened level and its start button: taps
    // alone seldom find the way into a battle. A dry tank is filled, as a player waiting
    // for the refuel would have it. False when no battle began.
    bool LaunchAMission() {
        Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
        std::vector<Tarvok::Progress::JourneyLevelProgress*> opened;
        for (const auto& chapter : state.Journey().Chapters())
            for (const auto& level : chapter.Levels())
                if (level->Opened.Value()) opened.push_back(level.Get());
        if (opened.empty()) return false;
        auto& fuel = state.Consumables().Fuel();
        if (fuel.Count.Value() < 1) fuel.AddFuel(1, Tarvok::Progress::RefuelType::AdsReward);
        UI::New<Tarvok::GUI::Components::SelectMissionWindow>(
            *opened[static_cast<size_t>(random_.Range(0, static_cast<int>(opened.size())))]);
        game_.StepFor(0.5);
        // Another window over the map may keep the mission window from showing.
        if (!driver::LocateElement("StartButton") || !game_.TapElement("StartButton")) return false;
        game_.StepFor(1.0);
        return CurrentType() == "BattleEnvironment";
    }

private:
    driver::GameDriver& game_;
    core::Random random_;
};

struct MonkeyTest : testing::Test {
    testing_support::TempFolder temp{"monkey"};
    fs::path root = temp.Path();
    driver::DriverOptions options;

    void SetUp() override {
        if (!fs::exists(options.contentFolder / "fonts/system/Config.txt"))
            GTEST_SKIP() << "content not baked";
        options.dataFolder = root / "data";
        // The glyph texture grows when a language brings many new glyphs; it says so.
        knownContentFaults.emplace_back(core::LogLevel::Warning, "Needgrow texture", 0);
        // Timers of a covered environment say when they pause and resume.
        knownContentFaults.emplace_back(core::LogLevel::Warning, "  -- Pause ", 0);
        knownContentFaults.emplace_back(core::LogLevel::Warning, "  -- Resume ", 0);
        // Making a jet main says so.
        knownContentFaults.emplace_back(core::LogLevel::Warning, "Check it!", 0);
        // Reward cards and crate contents name resources by a number the strings lack yet.
        knownContentFaults.emplace_back(core::LogLevel::Warning, "Local string 'resource.name.", 0);
        knownContentFaults.emplace_back(core::LogLevel::Warning, "Local string 'resource.desc.", 0);
    }
    void TearDown() override {
        while (!knownContentFaults.empty())
            knownContentFaults.pop_back();
    }

    std::list<testing_support::ExpectLog> knownContentFaults;
};

TEST_F(MonkeyTest, ASeededRunBreaksNothingAndEveryScreenHasAWayHome) {
    const char* framesAsked = std::getenv("TARVOK_MONKEY_FRAMES");
    const char* seedAsked = std::getenv("TARVOK_MONKEY_SEED");
    const long frames = framesAsked ? std::atol(framesAsked) : kShortRunFrames;
    const uint32_t seed = seedAsked ? static_cast<uint32_t>(std::atol(seedAsked)) : 20261229u;
    driver::GameDriver game(options);
    game.Step(driver::kStartupFrames);
    game.StepFor(2.0);
    // The settings' quit at home ends the game on purpose; the run counts it and goes on.
    int quits = 0;
    Tarvok::GUI::KitServices::Get().closeApplication = [&quits] { ++quits; };
    // The hooks below capture this test's counters: let them go with it.
    struct HooksReset {
        ~HooksReset() {
            Tarvok::GUI::KitServices::Get().closeApplication = nullptr;
            Tarvok::GUI::KitServices::Get().openAddress = nullptr;
        }
    } hooksReset;
    // The settings' links would start a browser; the run counts them instead.
    int addresses = 0;
    Tarvok::GUI::KitServices::Get().openAddress = [&addresses](std::string_view) {
        ++addresses;
        return true;
    };
    Monkey monkey(game, seed);
    long ran = 0;
    const core::Token counter =
        game.Engine().On(engine::FrameStage::Input, [&](const engine::Time&) { ++ran; });
    int homecomings = 0;
    int missions = 0;
    std::set<std::string> seen;
    for (int action = 1; ran < frames; ++action) {
        monkey.Act();
        seen.insert(CurrentType());
        ASSERT_FALSE(game.Engine().Closed()) << "the game closed at action " << action;
        if (action % 150 == 0) {
            const std::string from = CurrentType();
            ASSERT_TRUE(monkey.FindTheWayHome())
                << "no way home from " << from << " at action " << action << "; shown: " << ShownNames();
            ++homecomings;
            if (homecomings % 2 == 1 && monkey.LaunchAMission()) ++missions;
        }
    }
    EXPECT_TRUE(monkey.FindTheWayHome()) << "no way home at the end, in " << CurrentType();
    game.Engine().Off(engine::FrameStage::Input, counter);
    std::printf("monkey: %ld frames, %d homecomings, %d missions, %d quits, %d addresses, %zu screens seen\n",
                ran, homecomings, missions, quits, addresses, seen.size());
    EXPECT_TRUE(seen.count("BattleEnvironment")) << "the run never reached a battle";
    RecordProperty("homecomings", homecomings);
}

} // namespace
