#pragma once
// Ways through the home's pages that several game-driven tests take.
namespace Tarvok::Emvironments::Base {
class HomeScreen;
class ShopSubsection;
} // namespace Tarvok::Emvironments::Base

namespace driver {

class GameDriver;

// Opens the shop and its crates tab, as the bottom menu and the tab do, and lets the
// page settle; gives the crates' section.
Tarvok::Emvironments::Base::ShopSubsection& OpenShopCrates(GameDriver& game,
                                                           Tarvok::Emvironments::Base::HomeScreen& home);

} // namespace driver
