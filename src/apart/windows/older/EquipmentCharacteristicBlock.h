#pragma once
// The older item window's stat panel of an equipment item: the newer panel's lines
// and bindings on the plain info canvas, its title written once on the panel.
#include "presentation/windows/items/blocks/CharacteristicsBlock.h"

namespace Tarvok::GUI::Components {

class EquipmentCharacteristicBlock : public NewEquipmentCharacteristicBlock {
public:
    explicit EquipmentCharacteristicBlock(core::Ref<Progress::ItemEquipment> item)
        : NewEquipmentCharacteristicBlock(std::move(item), CharacteristicsLayout::Older()) {}
};

} // namespace Tarvok::GUI::Components
