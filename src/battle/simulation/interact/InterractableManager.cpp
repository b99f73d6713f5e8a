/*
 * Takes entries out of the level's lists. The lists hold plain pointers, so an object must be
 * removed before it is destroyed; removing an unregistered one does nothing.
 */
#include "battle/simulation/interact/InterractableManager.h"

#include <algorithm>

namespace Tarvok::Battle::BackEnd {

void InterractableManager::RemoveInterractable(BackComponent& interractable) {
    std::erase(_interractables, &interractable);
}

void InterractableManager::RemoveInterracter(Player_Interractor& interractor) {
    std::erase(_interractors, &interractor);
}

} // namespace Tarvok::Battle::BackEnd
