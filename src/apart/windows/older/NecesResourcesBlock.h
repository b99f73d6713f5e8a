#pragma once
// The older item window's upgrade resources: the newer block's rows, higher up, on
// the plain info canvas with the title written on it.
#include "presentation/windows/items/blocks/UpgradeBlocks.h"

namespace Tarvok::GUI::Components {

class NecesResourcesBlock : public NewNecesResourcesBlock {
public:
    explicit NecesResourcesBlock(core::Ref<Progress::ItemEquipment> item)
        : NewNecesResourcesBlock(std::move(item), true) {}
};

} // namespace Tarvok::GUI::Components
