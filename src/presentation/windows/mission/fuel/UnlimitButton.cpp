/*
 * Sets up the two-line caption of the gold button for unlimited fuel and carries out its purchase
 * against the player's progress.
 */
#include "presentation/windows/mission/fuel/UnlimitButton.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"

namespace Tarvok::GUI::Components {

namespace {
constexpr float kCaptionLineHeight = 1.2f;
constexpr float kCaptionWidthPoints = 320.0f;
} // namespace

void UnlimitButton::SetUp() {
    FuelGoldButton::SetUp();
    // The longer caption takes two lines beside the price.
    label().SetLineHeight(kCaptionLineHeight).SetMultyline(true);
    label().Width(kCaptionWidthPoints).Middle(0.0f);
}

// Adds the time before taking the gold and checks no balance itself, so the price must be known to
// be affordable before this runs.
void UnlimitButton::Buy() {
    _fuel->AddUnlimTime(kUnlimitedSeconds);
    Progress::Game::State().Consumables().ReduceGold(_price, "Fuel.Unlim");
}

} // namespace Tarvok::GUI::Components
