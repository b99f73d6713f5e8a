/*
 * Runs the base view's action first, then has the host show a warning, provided a level is
 * current.
 */
#include "battle/view/interact/TriggerViews.h"

#include "battle/view/level/IBattleViewHost.h"
#include "battle/view/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

void PlayerChangeEquipmentTriggerView::SimpleAction() {
    ComponentView::SimpleAction();
    if (LevelFrontEnd* level = LevelFrontEnd::Current()) level->Host().ShowWarning(kWarningKey);
}

} // namespace Tarvok::Battle::FrontEnd
