#pragma once
// An authored piece of equipment at a level: the configuration an enemy or a test jet
// is built with, made the way the profile makes a fitted item's, at the tier that
// level implies.
#include "core/Ref.h"
#include "domain/model/EquipmentConfig.h"
#include "domain/progress/items/ItemEquipment.h"

#include <string>

namespace Nimbra::DataProcess {
class JSON_Writer;
}

namespace Tarvok::Battle::Authoring {

class EquipmentBindingData {
public:
    // 1 up to level 15, 2 up to 30, 3 above.
    static int GetTier(int level);
    // The battle configuration of a new item of `Equipment` at `Level`; throws
    // std::runtime_error "EquipmentNotSeted" without an equipment asset.
    Model::EquipmentConfig GetConfig() const;
    // That configuration as one anonymous map ("ent", "cfg").
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const;
    // A whole document holding the map under "data".
    std::string GetSerializedString() const;

    int Level = 1;
    core::Ref<Progress::ItemEquipmentPrefab> Equipment;
};

} // namespace Tarvok::Battle::Authoring
