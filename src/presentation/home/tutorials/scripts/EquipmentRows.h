#pragma once
// Which row of the item selector a guided step points at: the first equipment item
// fitted nowhere, or the first fitted item that can be upgraded now.
namespace Tarvok::Progress {
class Fitting;
class GameProgress;
} // namespace Tarvok::Progress
namespace Tarvok::GUI::Components {
class ItemSelector;
class SelectorItem;
} // namespace Tarvok::GUI::Components

namespace Tarvok::GUI::Tutorial {

class EquipmentRows {
public:
    static Components::SelectorItem* FirstUnfitted(const Components::ItemSelector& selector,
                                                   const Progress::Fitting& fitting);
    static Components::SelectorItem* FirstUpgradable(const Components::ItemSelector& selector,
                                                     const Progress::GameProgress& progress);
};

} // namespace Tarvok::GUI::Tutorial
