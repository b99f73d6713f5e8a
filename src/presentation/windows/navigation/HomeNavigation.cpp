/*
 * Forwards navigation requests to callbacks held in one shared instance, testing each first
 * because calling an empty std::function throws.
 */
#include "presentation/windows/navigation/HomeNavigation.h"

namespace Tarvok::GUI::Components {

HomeNavigation& HomeNavigation::Get() {
    static HomeNavigation navigation;
    return navigation;
}

void HomeNavigation::SwitchToPage(int page) {
    if (auto& go = Get().switchToPage) go(page);
}

void HomeNavigation::SwitchToStorageSection(int section) {
    if (auto& go = Get().switchToStorageSection) go(section);
}

// Goes from the outside in: page, then tab, then card. A null slot stops at the tab.
void HomeNavigation::GoToCrates(Progress::ChestSlot* slot) {
    SwitchToPage(kStoragePage);
    SwitchToStorageSection(kCratesSection);
    if (auto& pick = Get().selectCrateSlot; pick && slot) pick(*slot);
}

} // namespace Tarvok::GUI::Components
