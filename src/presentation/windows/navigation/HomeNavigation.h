#pragma once
// The windows' one way up into the home screen: switch its page (0 shop, 1 hangar,
// 2 map, 3 storage), select a storage tab (0 crates) and pick a crate slot there.
// The home environment sets them; while it does not exist (a battle, a test) they
// do nothing.
#include <functional>

namespace Tarvok::Progress {
class ChestSlot;
}

namespace Tarvok::GUI::Components {

struct HomeNavigation {
    static constexpr int kStoragePage = 3;
    static constexpr int kCratesSection = 0;

    // Switches only when the home screen is the current screen.
    std::function<void(int page)> switchToPage;
    std::function<void(int section)> switchToStorageSection;
    std::function<void(Progress::ChestSlot& slot)> selectCrateSlot;

    static HomeNavigation& Get();
    static void SwitchToPage(int page);
    static void SwitchToStorageSection(int section);
    // The storage page with its crates tab, on the card of `slot` when one is given.
    static void GoToCrates(Progress::ChestSlot* slot = nullptr);
};

} // namespace Tarvok::GUI::Components
