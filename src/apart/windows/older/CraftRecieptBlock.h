#pragma once
// The older item window's reforge recipe: the newer block's materials on the plain
// info canvas with the title written on it.
#include "presentation/windows/items/blocks/MaterialBlock.h"
#include "presentation/windows/items/blocks/UpgradeBlocks.h"

namespace Tarvok::GUI::Components {

class CraftRecieptBlock : public NewCraftRecieptBlock {
public:
    explicit CraftRecieptBlock(core::Ref<Progress::ItemEquipment> item)
        : NewCraftRecieptBlock(std::move(item), true) {}
};

} // namespace Tarvok::GUI::Components
