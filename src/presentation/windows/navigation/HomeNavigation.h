#pragma once
// The windows' one way up into the home screen: switch its page (0 shop, 1 hangar,
// 2 map, 3 storage) and select a storage tab (0 crates). The home environment sets
// both; while it does not exist (a battle, a test) they do nothing.
#include <functional>

namespace Tarvok::GUI::Components {

struct HomeNavigation {
    static constexpr int kStoragePage = 3;
    static constexpr int kCratesSection = 0;

    // Switches only when the home screen is the current screen.
    std::function<void(int page)> switchToPage;
    std::function<void(int section)> switchToStorageSection;

    static HomeNavigation& Get();
    static void SwitchToPage(int page);
    static void SwitchToStorageSection(int section);
    // The storage page with its crates tab.
    static void GoToCrates();
};

} // namespace Tarvok::GUI::Components
