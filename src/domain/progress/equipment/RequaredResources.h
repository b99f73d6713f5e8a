#pragma once
// One resource that every upgrade step of an item consumes: the storage's stack of it,
// and how many units a step from a level takes, along a curve shared by all items.
#include "domain/progress/items/ItemID.h"

namespace Tarvok::Progress {

class ItemResourse;
class Storage;

class RequaredResources {
public:
    // Throws "Unknown material <name>" when the storage keeps no stack of the resource.
    RequaredResources(ResourceID resource, const Storage& storage);

    ItemResourse& Material() const { return *_material; }
    // The units of each upgrade resource a step from the level takes.
    static int UpgradeCount(int level);

private:
    ItemResourse* _material;
};

} // namespace Tarvok::Progress
