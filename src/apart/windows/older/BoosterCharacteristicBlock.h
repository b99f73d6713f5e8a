#pragma once
// The older item window's stat panel of a booster: the newer panel's lines on the
// plain info canvas, its title written once on the panel.
#include "presentation/windows/items/blocks/CharacteristicsBlock.h"

namespace Tarvok::GUI::Components {

class BoosterCharacteristicBlock : public NewBoosterCharacteristicBlock {
public:
    explicit BoosterCharacteristicBlock(core::Ref<Progress::InventoryItem> item)
        : NewBoosterCharacteristicBlock(std::move(item), CharacteristicsLayout::Older()) {}
};

} // namespace Tarvok::GUI::Components
