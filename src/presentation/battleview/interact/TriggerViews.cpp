/*
 * Runs the base action, then asks the current level's host for the warning; without a current
 * level nothing is shown.
 */
#include "presentation/battleview/interact/TriggerViews.h"

#include "presentation/battleview/level/IBattleViewHost.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

void PlayerChangeEquipmentTriggerView::SimpleAction() {
    ComponentView::SimpleAction();
    if (LevelFrontEnd* level = LevelFrontEnd::Current()) level->Host().ShowWarning(kWarningKey);
}

} // namespace Tarvok::Battle::FrontEnd
