#pragma once
// The storage lists' orders: higher rarity first, then the higher item id; equipment
// then by tier and by level, both descending. Negative puts `a` first.
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/ItemEquipment.h"

namespace Tarvok::Emvironments::Base {

struct EquipmentComparer {
    int Compare(const Progress::ItemEquipment& a, const Progress::ItemEquipment& b) const;
    bool operator()(const Progress::ItemEquipment& a, const Progress::ItemEquipment& b) const {
        return Compare(a, b) < 0;
    }
};

struct BoosterComparer {
    int Compare(const Progress::ItemBooster& a, const Progress::ItemBooster& b) const;
    bool operator()(const Progress::ItemBooster& a, const Progress::ItemBooster& b) const {
        return Compare(a, b) < 0;
    }
};

} // namespace Tarvok::Emvironments::Base
