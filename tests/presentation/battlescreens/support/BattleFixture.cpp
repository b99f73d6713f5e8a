/*
 * Boots the application for each test and drives one battle in it. SetUp makes the driver in
 * `game`, which the other steps and touches run on, and PushBattle, or a test itself, fills
 * `battle`, which StartLevel, KillJet and Win then work on. Touches enter as platform pointer
 * events, while KillJet and Win act directly on the simulation and then step frames so that the
 * battle can follow.
 */
#include "presentation/battlescreens/support/BattleFixture.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/hangar/ShipCollectionPrefab.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/StartLevelData.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "driver/ElementLocator.h"
#include "engine/platform/PlatformEvent.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "ui/gui/CameraGUI.h"

namespace screens_test {

using Tarvok::Progress::Game;

bool BattleFixture::DrawInto(const char* variable) {
    // Must run before SetUp, because the driver is built there from `options`.
    if (!driver::DataFolderTest::DrawInto(variable)) return false;
    options.screenPixels = {540, 1170};
    return true;
}

// The stopwatch set here gives whole milliseconds, rounded to the nearest: 0.0167 s becomes 16.7 +
// 0.5, cut to 17.
void BattleFixture::SetUp() {
    driver::DataFolderTest::SetUp();
    // A skip in the base only returns from the base, so `game` stays null here and a derived SetUp
    // has to check IsSkipped() as well.
    if (IsSkipped()) return;
    game = std::make_unique<driver::GameDriver>(options);
    game->Step(kStartupFrames);
    // The battle's step clock runs on the driver's clock, as it runs on the device's in play.
    Tarvok::Battle::Core::UpdateInterval::SetStopwatch(
        [clock = &game->Clock()] { return static_cast<int64_t>(clock->MonotonicSeconds() * 1000.0 + 0.5); });
}

void BattleFixture::TearDown() {
    // The battle reference is dropped while the application still exists. The stopwatch holds a
    // pointer to the driver's clock, so it must not outlive this test.
    battle = nullptr;
    game.reset();
    Tarvok::Battle::Core::UpdateInterval::SetStopwatch({});
}

void BattleFixture::ChooseJet(size_t slot) {
    Tarvok::Progress::Hangar& hangar = Game::State().Hangar();
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_LT(slot, hangar.Slots().size());
    const core::Ref<Tarvok::Progress::ShipSlot> chosen = hangar.Slots()[slot];
    hangar.OpenShip(chosen->Ship().Uid, {});
    // The hangar notes every change of the jet in the log.
    testing_support::ExpectLog change(core::LogLevel::Warning, "Check it!");
    hangar.SetActiveSlot(chosen);
}

// Reads the active jet at the moment of the call, so ChooseJet has to come first.
std::shared_ptr<Tarvok::Battle::Core::StartLevelData> BattleFixture::StartRecord(const std::string& level) {
    Tarvok::Progress::GameProgress& state = Game::State();
    const Tarvok::Progress::ShipPrefab& ship = state.Hangar().ActiveSlot().Value()->Ship();
    Tarvok::Battle::Core::PlayerPlaneConfig plane;
    plane.EntityID = ship.EntityID;
    plane.Characteristics = ship.Characteristics;
    std::vector<Tarvok::Battle::Core::PlayerDefinition_New> players;
    players.emplace_back(plane, state.Inventory().Fitting());
    return std::make_shared<Tarvok::Battle::Core::StartLevelData>(
        level, "battle_2", Tarvok::Model::Difficulty::Normal, 0, std::move(players));
}

Tarvok::Emvironments::BattleEnvironment& BattleFixture::PushBattle(const std::string& level) {
    battle = Tarvok::Emvironments::BattleEnvironment::StartWithStatistic(StartRecord(level));
    Nimbra::FApplication::Environments().PushEnvironment(battle);
    // A failed start ends the wait too, and the battle is returned either way. EXPECT is used
    // because ASSERT cannot return from a function with a result.
    EXPECT_TRUE(game->StepUntil([&] { return battle->Started() || battle->StartFailed(); }, 2.0));
    return *battle;
}

bool BattleFixture::StartLevel() {
    if (!battle || !battle->LevelFront()) return false;
    TapGui({Nimbra::UI::CameraGUI::width() * 0.5f, Nimbra::UI::CameraGUI::height() * 0.6f});
    return game->StepUntil(
        [&] { return battle->LevelFront()->State().Value() == Tarvok::Battle::Core::LevelState::Process; },
        1.0);
}

void BattleFixture::KillJet() {
    // Hits the first player only, and needs a battle whose level has loaded.
    battle->LevelBack()->Players()[0]->PlayerDest->HitFrom(100000, 9);
    game->Step(2);
}

bool BattleFixture::LoseAndTapGold() {
    PushBattle();
    if (!StartLevel()) return false;
    KillJet();
    game->StepFor(0.6);
    if (!game->TapElement("GoldRestoreButton")) return false;
    game->StepFor(0.3);
    return true;
}

void BattleFixture::Win() {
    battle->LevelBack()->Complite();
    game->Step(2);
}

Nimbra::UI::Element* BattleFixture::Find(const std::string& name) { return driver::FindShownElement(name); }

namespace {
// Pointer events count y from the bottom, the GUI from the top: with a height of 1000, y 600
// becomes 400.
core::Vec2 ToScreen(core::Vec2 gui) {
    return {gui.x, static_cast<float>(Nimbra::UI::CameraGUI::height()) - gui.y};
}
} // namespace

void BattleFixture::TapGui(core::Vec2 gui) { game->Tap(ToScreen(gui)); }

// Finger 0 is pointer 100, so a test that injects moves for pointer 100 steers the finger pressed
// here. ReleaseGui needs the same id to lift it.
void BattleFixture::PressGui(core::Vec2 gui, int id) {
    game->Platform().Inject(
        engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerDown, 100 + id, ToScreen(gui)));
    game->Step();
}

void BattleFixture::ReleaseGui(core::Vec2 gui, int id) {
    game->Platform().Inject(
        engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerUp, 100 + id, ToScreen(gui)));
    game->Step();
}

} // namespace screens_test
