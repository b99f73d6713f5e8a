// The battle's screens over the real application: the pause window, the second
// chance and both result screens, and what each leaves in the player's progress.
#include "presentation/battlescreens/support/BattleFixture.h"

#include "presentation/kit/support/GameSoldOffers.h"

#include "core/json/JsonReader.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/economy/RewardFactory.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "driver/ElementLocator.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/game/GamePrefs.h"
#include "framework/localization/Localization.h"
#include "presentation/battlescreens/gui/BattleGuiController.h"
#include "presentation/battlescreens/pause/PauseWindow.h"
#include "presentation/battlescreens/restore/RestoreWindow.h"
#include "presentation/battlescreens/results/AdvButtons.h"
#include "presentation/battlescreens/results/BattleComplited.h"
#include "presentation/battlescreens/results/BattleFailed.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/level/PlayerProgresView.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/settings/SettingsTittle.h"

#include <optional>

namespace screens_test {
namespace {

using Tarvok::Battle::Core::LevelState;
using Tarvok::Progress::Game;
using BattleScreens = BattleFixture;
namespace Screens = Tarvok::Emvironments::Battle;

Tarvok::Progress::GameProgress& State() { return Game::State(); }
// Null until the named element is on show, which lets the tests poll it with StepUntil for buttons
// that appear late.
Nimbra::UI::Element* Shown(const char* name) { return driver::FindShownElement(name); }
// The results page's OK, once it takes taps.
bool OkReady() {
    // A cast of null gives null, so a screen that is not up yet simply answers false, as does one
    // whose results page is not built.
    auto* screen = dynamic_cast<Tarvok::Emvironments::Battle::BattleComplited*>(Shown("BattleComplited"));
    return screen && screen->Results() && screen->Results()->OkButton().tapController().Active;
}

int Gold() { return State().Consumables().Gold().Value(); }
int Stars() { return State().Consumables().Stars().Value(); }
int Condensators() {
    return State().Inventory().Storage().GetResource(Tarvok::Progress::ResourceID::Condensator)->Count();
}

// Reaches an exact balance through the ordinary add and reduce calls: with 12 gold, SetGold(5)
// takes 7 away, and an equal balance is left untouched.
void SetGold(int gold) {
    const int now = Gold();
    if (gold > now) State().Consumables().AddGold(gold - now, "test");
    if (gold < now) State().Consumables().ReduceGold(now - gold, "test");
}

// Every star credit with its source.
struct StarsLog {
    // Only credits made after construction are recorded, so the log has to be created before the
    // step under test.
    StarsLog() {
        State().EventBus().RegisterHandler<Tarvok::Progress::StarsEarned>(
            {this, [this](Tarvok::Progress::StarsEarned& e) { credits.emplace_back(e.Source, e.Delta); }});
    }
    // Source and amount of each credit, in order of arrival.
    std::vector<std::pair<std::string, int>> credits;
};

// A resource reward the battle has collected: two condensators.
void CollectReward(Tarvok::Emvironments::BattleEnvironment& battle) {
    Tarvok::Progress::RewardFactory factory(State().Lookup());
    // The reward goes to the battle's own progress, not to the player's storage. Equal min and max
    // leave nothing to chance, so the tests can expect exactly 2.
    battle.LevelBack()->PlayerProgress->AddReward(
        factory.Create(core::ParseJson(R"({"type": 1, "resource": 1, "min": 2, "max": 2})")));
}

TEST_F(BattleScreens, PauseNamesTheLevelShowsItsMedalsAndTheBackKeyResumes) {
    const std::string level = "company_1_03";
    auto* journeyLevel = State().Journey().Chapters().at(0).GetLevelByID(level);
    ASSERT_NE(journeyLevel, nullptr);
    // The medal is earned before the battle is pushed, so the pause window has one completed task
    // to show.
    journeyLevel->GetDifficultyProgress(Tarvok::Model::Difficulty::Normal)
        .CompliteTask(Tarvok::Progress::TaskID::NoHit);
    PushBattle(level);
    ASSERT_TRUE(StartLevel());
    auto* front = battle->LevelFront();
    front->Connection().Controll.PauseRequest = true;
    // The request is only a flag; the battle has to be stepped before its state changes and the
    // window opens.
    game->StepFor(0.3);
    ASSERT_EQ(front->State().Value(), LevelState::Paused);
    // The reference keeps the window object alive after it closes, so IsRemoved can still be asked
    // below.
    core::Ref<Screens::PauseWindow> window(dynamic_cast<Screens::PauseWindow*>(Find("PauseWindow")));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->levelNumber(), Screens::PauseWindow::LevelNumber(level));
    EXPECT_GT(window->levelNumber(), 1) << "the title names the level flown, not always the first";
    ASSERT_EQ(window->targets().size(), 4u);
    // NoHit is the third mark, so index 2 alone is expected to be checked. A window that showed
    // every medal, or none, would fail.
    const bool expected[] = {false, false, true, false};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(window->targets()[i]->isChecked(), expected[i]) << "medal " << i;
    game->PressBack();
    game->StepFor(0.3);
    EXPECT_TRUE(window->IsRemoved());
    // Back must clear the request as well as close the window; checking the state alone would not
    // show that the flag was dropped.
    EXPECT_FALSE(front->Connection().Controll.PauseRequest);
    EXPECT_EQ(front->State().Value(), LevelState::Process);
}

TEST_F(BattleScreens, PauseTitlesALevelOutsideTheJourneyByItsName) {
    const std::string level = "company_1_TutorialLevel";
    // Zero is the answer for a level that has no number in the journey, and this is the
    // precondition for the title to fall back on the level's name.
    ASSERT_EQ(Screens::PauseWindow::LevelNumber(level), 0);
    PushBattle(level);
    ASSERT_TRUE(StartLevel());
    battle->LevelFront()->Connection().Controll.PauseRequest = true;
    game->StepFor(0.3);
    core::Ref<Screens::PauseWindow> window(dynamic_cast<Screens::PauseWindow*>(Find("PauseWindow")));
    ASSERT_TRUE(window);
    EXPECT_NE(window->levelTitle().label().text().find("First Flight"), std::string::npos)
        << window->levelTitle().label().text();
    // The window's own title follows the language too.
    EXPECT_NE(window->titleLabel().text().find("PAUSE"), std::string::npos);
    // The language changes while the window is open, so the title has to update in place and not
    // only when it is built.
    Nimbra::Common::Localization::ReloadLocalization("ru", "local/ru/strings/");
    game->StepFor(0.1);
    EXPECT_NE(window->titleLabel().text().find("ПАУЗА"), std::string::npos) << window->titleLabel().text();
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
}

TEST_F(BattleScreens, TheControlTypeChosenInPauseOutlivesARestart) {
    PushBattle();
    ASSERT_TRUE(StartLevel());
    battle->LevelFront()->Connection().Controll.PauseRequest = true;
    game->StepFor(0.3);
    core::Ref<Screens::PauseWindow> window(dynamic_cast<Screens::PauseWindow*>(Find("PauseWindow")));
    ASSERT_TRUE(window);
    // The start value is pinned first: were it Direct already, the switch to the right would prove
    // nothing.
    ASSERT_EQ(Game::Prefs().config.ControlType, Tarvok::Game::ControllType::Swipes);
    window->controlsSwitcher().Switch(Tarvok::GUI::Helpers::SwitcherState::Right);
    EXPECT_EQ(Game::Prefs().config.ControlType, Tarvok::Game::ControllType::Direct);
    // The battle reference is dropped before the application it belongs to. The old driver is then
    // destroyed explicitly, because assigning the new one directly would build it while the first
    // still existed.
    battle = nullptr;
    game.reset();
    game = std::make_unique<driver::GameDriver>(options);
    game->Step(kStartupFrames);
    EXPECT_EQ(Game::Prefs().config.ControlType, Tarvok::Game::ControllType::Direct);
}

TEST_F(BattleScreens, QuittingFromPauseEndsTheBattleOnTheFailedScreen) {
    PushBattle();
    ASSERT_TRUE(StartLevel());
    auto* front = battle->LevelFront();
    front->Connection().Controll.PauseRequest = true;
    game->StepFor(0.3);
    core::Ref<Screens::PauseWindow> window(dynamic_cast<Screens::PauseWindow*>(Find("PauseWindow")));
    ASSERT_TRUE(window);
    window->Quit();
    // The delay of the failed screen is measured from this moment: it must be absent 1.4 s after
    // the state turns Failed and present by 1.6 s.
    ASSERT_TRUE(game->StepUntil([&] { return front->State().Value() == LevelState::Failed; }, 1.0));
    game->StepFor(1.4);
    EXPECT_EQ(Find("BattleFailed"), nullptr);
    game->StepFor(0.2);
    EXPECT_NE(Find("BattleFailed"), nullptr);
}

TEST_F(BattleScreens, FiveGoldBringTheJetBackWithFullArmour) {
    // Exactly the price of one restore, so the balance must end at 0.
    SetGold(5);
    PushBattle();
    ASSERT_TRUE(StartLevel());
    KillJet();
    ASSERT_EQ(battle->LevelFront()->State().Value(), LevelState::WaitAdv);
    game->StepFor(0.6);
    ASSERT_TRUE(game->TapElement("GoldRestoreButton"));
    game->StepFor(0.3);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(battle->LevelFront()->State().Value(), LevelState::Process);
    // The battle also records how the player came back; the declined case further down leaves None
    // here.
    EXPECT_EQ(battle->LevelBack()->PlayerProgress->SecondChanceChoose,
              Tarvok::Battle::Core::SecondChance::Coins);
    EXPECT_EQ(Find("RestoreWindow"), nullptr);
}

TEST_F(BattleScreens, AnUntouchedSecondChanceDeclinesAndTheFailedScreenFollows) {
    PushBattle();
    ASSERT_TRUE(StartLevel());
    auto* front = battle->LevelFront();
    KillJet();
    ASSERT_NE(Find("RestoreWindow"), nullptr);
    // Opened about 0.03 s after the death: the decline comes 5.9 s after the opening.
    game->StepFor(5.8);
    // With the opening at about 0.03 s, the decline is due near 5.93 s after the death. At 5.8 s
    // the battle must still wait, and the next 0.2 s must bring the change.
    EXPECT_EQ(front->State().Value(), LevelState::WaitAdv);
    ASSERT_TRUE(game->StepUntil([&] { return front->State().Value() == LevelState::Failed; }, 0.2));
    // Brackets the failed screen's delay between 1.45 s and 1.55 s after the decline.
    game->StepFor(1.45);
    EXPECT_EQ(Find("BattleFailed"), nullptr);
    game->StepFor(0.1);
    EXPECT_NE(Find("BattleFailed"), nullptr);
    EXPECT_EQ(battle->LevelBack()->PlayerProgress->SecondChanceChoose,
              Tarvok::Battle::Core::SecondChance::None);
}

TEST_F(BattleScreens, TooLittleGoldOpensTheGateAndHoldsTheCountDownUntilItCloses) {
    // One short of the price of 5, so the tap must open the pop-up and spend nothing.
    SetGold(4);
    ASSERT_TRUE(LoseAndTapGold());
    auto* front = battle->LevelFront();
    EXPECT_EQ(Gold(), 4);
    EXPECT_FALSE(Tarvok::GUI::Components::PopUpWindow::isSafeToOpen()) << "the not-enough-gold pop-up is up";
    // Longer than the whole 5.9 s count-down, so the battle can still be waiting only if the
    // pop-up holds the clock.
    game->StepFor(8.0);
    EXPECT_EQ(front->State().Value(), LevelState::WaitAdv);
    // Closing it resumes the count-down where it stood: about 5 s of it are left.
    ASSERT_TRUE(game->TapElement("closeButton"));
    // Together with the 1.0 s allowed below, this shows both that the clock did not run under the
    // pop-up and that it was not restarted: a fresh count-down would last beyond 5.5 s.
    game->StepFor(4.5);
    EXPECT_EQ(front->State().Value(), LevelState::WaitAdv);
    EXPECT_TRUE(game->StepUntil([&] { return front->State().Value() == LevelState::Failed; }, 1.0));
    EXPECT_EQ(Gold(), 4);
}

// The sale's pop-up goes by itself when the sale ends: the count-down goes on from
// where it stood, and the battle is not left waiting on a window that is gone.
TEST_F(BattleScreens, TheSaleEndingOverTheSecondChanceResumesTheCountDown) {
    SetGold(4);
    // A sale the player can take: one sold for money shows no pop-up of its own.
    Tarvok::Progress::Offer* sale = &kit_test::RegisterGameSoldSale(State());
    // The expiry is an absolute time in seconds. Three seconds ahead is enough for the pop-up to
    // open before the sale runs out.
    const int end = Nimbra::FApplication::Time().LocalTime() + 3;
    sale->ExpireMethod().As<Tarvok::Progress::TimerExpired>()->Parse(
        core::ParseJson("{\"exp\":" + std::to_string(end) + "}"));
    ASSERT_TRUE(LoseAndTapGold());
    auto* front = battle->LevelFront();
    // This has to be fatal: without the pop-up, the wait for it to vanish would succeed at once
    // and test nothing.
    ASSERT_NE(Find("CratesNotEnoughWindow"), nullptr) << "the sale's pop-up is up";
    ASSERT_TRUE(game->StepUntil([] { return Find("CratesNotEnoughWindow") == nullptr; }, 5.0));
    EXPECT_EQ(front->State().Value(), LevelState::WaitAdv);
    // Seven seconds exceeds a full count-down, so running out of time means the clock never
    // resumed.
    EXPECT_TRUE(game->StepUntil([&] { return front->State().Value() == LevelState::Failed; }, 7.0))
        << "the count-down stood still";
    EXPECT_EQ(Gold(), 4);
}

TEST_F(BattleScreens, GoldTappedAsTheCountDownEndsIsNotSpent) {
    SetGold(5);
    PushBattle();
    ASSERT_TRUE(StartLevel());
    KillJet();
    core::Ref<Tarvok::GUI::Components::RestoreWindow> window(
        dynamic_cast<Tarvok::GUI::Components::RestoreWindow*>(Find("RestoreWindow")));
    ASSERT_TRUE(window);
    // The tap's action runs 0.16 s after the release; the count-down ends in between.
    ASSERT_TRUE(game->StepUntil(
        [&] { return window->timer().SecondsLeft() < 0.1f && window->timer().Counting(); }, 7.0));
    ASSERT_TRUE(game->TapElement("GoldRestoreButton"));
    game->StepFor(0.5);
    // A late action must neither take the gold nor bring the jet back, so both the balance and the
    // state are checked.
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(battle->LevelFront()->State().Value(), LevelState::Failed);
}

// Follows a win from collected stars to the return home. The 10 stars gain 30 percent from the
// booster, making 13, and the advert doubles them to 26.
TEST_F(BattleScreens, AWinCreditsTheBoostedDoubledStarsAndTheRewardsThenGoesBack) {
    auto* before = Nimbra::FApplication::Environments().Current();
    PushBattle();
    ASSERT_TRUE(StartLevel());
    auto& progress = *battle->LevelBack()->PlayerProgress;
    progress.AddStar(10);
    progress.RegisterStarsModificator(0.3f, {"booster.30", 0.3f});
    CollectReward(*battle);
    // Optional, so that a callback that was never called differs from one called with 0 stars.
    std::optional<int> calledWithStars;
    battle->OnComplite([&](Tarvok::Battle::Core::LevelProgress& p) { calledWithStars = p.StarsCollected; });
    // Log and starting balances are taken before the win, so everything granted later shows up as
    // a difference.
    StarsLog log;
    const int stars = Stars();
    const int condensators = Condensators();
    game->StepFor(0.2);
    Win();
    ASSERT_NE(Find("RewadsBlock"), nullptr);
    game->StepFor(1.2);
    ASSERT_TRUE(game->TapElement("_buttonGet"));
    EXPECT_EQ(Condensators(), condensators) << "nothing is granted before OK";
    // Stars count at 1.4 s, the booster at 3.15 s, the doubling button at 5.65 s.
    game->StepFor(5.6);
    EXPECT_EQ(Shown("AdvStatsButton"), nullptr);
    ASSERT_TRUE(game->StepUntil([&] { return Shown("AdvStatsButton") != nullptr; }, 0.3));
    ASSERT_TRUE(game->TapElement("AdvStatsButton"));
    // The advert card plays to its end.
    game->StepFor(6.0);
    // The page takes OK only when its tap controller is active, so the test waits for that and not
    // merely for the button to be visible.
    ASSERT_TRUE(game->StepUntil(OkReady, 3.0));
    game->StepFor(0.3);
    ASSERT_TRUE(game->TapElement("_buttonExit"));
    game->StepFor(0.3);
    EXPECT_EQ(Stars() - stars, 26);
    ASSERT_FALSE(log.credits.empty());
    // The stars arrive as one credit of 26 under the source "level", not as separate sums for the
    // base, the booster and the doubling.
    EXPECT_EQ(log.credits.front(), (std::pair<std::string, int>{"level", 26}));
    EXPECT_EQ(Condensators() - condensators, 2);
    // The callback sees the collected count, before booster and doubling: 10 and not 26.
    EXPECT_EQ(calledWithStars, 10);
    // The interstitial card plays, then its result pops the battle.
    ASSERT_TRUE(game->StepUntil([&] { return battle->Removed; }, 5.0));
    // The environment noted at the start must be on top again, so the battle has uncovered it and
    // not pushed another.
    EXPECT_EQ(Nimbra::FApplication::Environments().Current(), before);
    EXPECT_TRUE(battle->Removed);
}

TEST_F(BattleScreens, TheRewardsPagesOwnStarsSectionDoublesTheStarsByAnAdvert) {
    PushBattle();
    ASSERT_TRUE(StartLevel());
    battle->LevelBack()->PlayerProgress->AddStar(10);
    CollectReward(*battle);
    game->StepFor(0.2);
    Win();
    core::Ref<Screens::RewadsBlock> page(dynamic_cast<Screens::RewadsBlock*>(Find("RewadsBlock")));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->starsItem(), nullptr) << "the page does not build its stars section itself";
    // The section has to be created before it is shown; until then the page has neither a stars
    // item nor a doubling button.
    page->CreateStars();
    ASSERT_NE(page->DoublingButton(), nullptr);
    EXPECT_EQ(page->starsItem()->CurrentValue(), 10);
    page->ShowStars();
    // The button must appear between 0.5 s and 0.8 s after the section is shown.
    game->StepFor(0.5);
    EXPECT_EQ(Shown("AdvStatsButton"), nullptr);
    ASSERT_TRUE(game->StepUntil([&] { return Shown("AdvStatsButton") != nullptr; }, 0.3));
    // The section's button lies over the first row of rewards, so the advert is asked for directly.
    page->GetAdvStart();
    ASSERT_TRUE(game->StepUntil([&] { return page->RewardDoubled(); }, 7.0));
    // Once the advert has paid, the button is gone, so the same stars cannot be doubled again from
    // it. The battle's count goes from 10 to 20 and the page's item follows.
    EXPECT_EQ(page->DoublingButton(), nullptr);
    EXPECT_EQ(battle->LevelFront()->PlayerProgress().StarsCollected().Value(), 20);
    EXPECT_EQ(page->starsItem()->CurrentValue(), 20) << "the stars follow the battle's count";
}

// The parameter tells whether the player watches the advert.
class FailedScreen : public BattleFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FailedScreen, GrantsItsRewardsOnlyWhenAnAdvertUnlockedThem) {
    const bool watch = GetParam();
    PushBattle();
    ASSERT_TRUE(StartLevel());
    battle->LevelBack()->PlayerProgress->AddStar(3);
    CollectReward(*battle);
    game->StepFor(0.2);
    const int condensators = Condensators();
    const int stars = Stars();
    KillJet();
    ASSERT_NE(Find("RestoreWindow"), nullptr);
    // Answering through the controls spares the count-down: the failed screen is awaited for 3 s,
    // where an untouched second chance alone would take 5.9 s.
    battle->LevelFront()->Connection().Controll.PlayerChoice = 2;
    ASSERT_TRUE(game->StepUntil([&] { return Find("BattleFailed") != nullptr; }, 3.0));
    core::Ref<Screens::BattleFailed> screen(dynamic_cast<Screens::BattleFailed*>(Find("BattleFailed")));
    ASSERT_TRUE(screen);
    if (watch) {
        ASSERT_TRUE(game->StepUntil([&] { return Shown("AdvRewardButton") != nullptr; }, 2.0));
        // The button is given a moment after it appears before it is tapped.
        game->StepFor(0.3);
        ASSERT_TRUE(game->TapElement("AdvRewardButton"));
        game->StepFor(6.0);
        EXPECT_TRUE(screen->RewardsUnlocked());
    }
    ASSERT_TRUE(game->StepUntil([&] { return Shown("_buttonClose") != nullptr; }, 6.0));
    game->StepFor(0.3);
    ASSERT_TRUE(game->TapElement("_buttonClose"));
    game->StepFor(0.3);
    // The 3 stars are paid either way. Only the collected condensators depend on the advert: 2
    // when watched, 0 when not.
    EXPECT_EQ(Stars() - stars, 3);
    EXPECT_EQ(Condensators() - condensators, watch ? 2 : 0);
    EXPECT_TRUE(game->StepUntil([&] { return battle->Removed; }, 5.0));
}

INSTANTIATE_TEST_SUITE_P(Advert, FailedScreen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Watched" : "Not";
                         });

// The unlock button's words stand whole inside it, at the readable size, in each language.
class FailedScreenIn : public BattleFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The locale has to be in the options before the base SetUp, which starts the game from
        // them.
        options.locale = GetParam();
        BattleFixture::SetUp();
    }
};

TEST_P(FailedScreenIn, TheUnlockButtonsWordsFitIt) {
    PushBattle();
    ASSERT_TRUE(StartLevel());
    // Gives the unlock button a reward to unlock.
    CollectReward(*battle);
    game->StepFor(0.2);
    KillJet();
    battle->LevelFront()->Connection().Controll.PlayerChoice = 2;
    ASSERT_TRUE(game->StepUntil([&] { return Shown("AdvRewardButton") != nullptr; }, 6.0));
    game->StepFor(0.5);
    auto* button = dynamic_cast<Screens::AdvRewardButton*>(Shown("AdvRewardButton"));
    ASSERT_NE(button, nullptr);
    const Nimbra::UI::Label& caption = button->caption();
    // The small allowance keeps float rounding from failing a caption that sits exactly at the
    // readable size.
    EXPECT_GE(Tarvok::GUI::LabelExtention::FontSizePoints(caption) + 0.01f,
              Tarvok::GUI::UIParams::readableTextPoints)
        << caption.text();
    // Both widths are multiplied by their own element's frame scale, so text and button are
    // compared in the same pixels.
    const float text = caption.fontParams.calculatedSize.x * caption.frameScale().x;
    const float room = button->v2Size().x * button->frameScale().x;
    // The button's rounded ends take a little of its width.
    EXPECT_LE(text, room * 0.95f) << "\"" << caption.text() << "\" is " << text << " pixels in a " << room
                                  << "-pixel button";
}

INSTANTIATE_TEST_SUITE_P(Languages, FailedScreenIn, ::testing::Values("en_us", "ru_RU", "fr_FR"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The first two letters name the case, so "ru_RU" becomes "ru".
                             return std::string(info.param).substr(0, 2);
                         });

TEST_F(BattleScreens, AFailingCallbackStillTakesThePlayerHome) {
    auto* before = Nimbra::FApplication::Environments().Current();
    PushBattle();
    ASSERT_TRUE(StartLevel());
    int later = 0;
    // The throwing callback is registered first, so the second one's count shows that the failure
    // did not stop the rest.
    battle->OnComplite(
        [](Tarvok::Battle::Core::LevelProgress&) { throw std::runtime_error("medals broke"); });
    battle->OnComplite([&](Tarvok::Battle::Core::LevelProgress&) { ++later; });
    Win();
    ASSERT_TRUE(game->StepUntil(OkReady, 6.0));
    game->StepFor(0.3);
    // Set up just before the tap that runs the callbacks, so the warning carrying the exception's
    // text is expected from here on.
    testing_support::ExpectLog thrown(core::LogLevel::Warning, "medals broke");
    ASSERT_TRUE(game->TapElement("_buttonExit"));
    game->StepFor(0.3);
    EXPECT_EQ(later, 1);
    // The way home must finish in spite of the exception: the battle is removed and the earlier
    // environment is current again.
    ASSERT_TRUE(game->StepUntil([&] { return battle->Removed; }, 5.0));
    EXPECT_EQ(Nimbra::FApplication::Environments().Current(), before);
}

} // namespace
} // namespace screens_test
