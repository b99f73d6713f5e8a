/*
 * Takes a running game to the shop's crates tab, choosing the tab on the strip and then in the
 * section, with a wait after each move; the section returned belongs to the shop, not the caller.
 */
#include "driver/HomePages.h"

#include "driver/GameDriver.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shop/ShopSection.h"
#include "presentation/home/shop/ShopSubsection.h"
#include "presentation/kit/widgets/selection/TabMenu.h"

namespace driver {

using namespace Tarvok::Emvironments::Base;

ShopSubsection& OpenShopCrates(GameDriver& game, HomeScreen& home) {
    home.SwitchToPage(HomeScreen::Shop);
    game.StepFor(1.5);
    auto& shop = dynamic_cast<ShopSection&>(home.page(HomeScreen::Shop));
    shop.storageMenu().SelectButton(ShopSection::kCratesTab);
    shop.SwitchSection(ShopSection::kCratesTab);
    game.StepFor(2.0);
    return *shop.currentSection();
}

} // namespace driver
