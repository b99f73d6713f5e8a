/*
 * Feeds the gift flow of GiftScript with one reward template and a condition read from the
 * journey's loss count.
 */
#include "presentation/home/tutorials/scripts/FirstFail.h"

#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/GameProgress.h"

namespace Tarvok::GUI::Tutorial {

FirstFail::FirstFail(TutorialManager& manager)
    : GiftScript("first.fail", LINKED_FLAG, manager, "tutorial.gift.armor", {"FirstFail"}) {}

// The state is tested first, so without one the script is simply inactive.
bool FirstFail::IsActive() const { return GameState() && GameState()->Journey().TotalLoses() > 0; }

} // namespace Tarvok::GUI::Tutorial
