#pragma once
// An equipment item becomes, in battle, the entity of the first of its conditions whose
// tier it meets. The game takes the list in any order, so a condition that an earlier
// one already covers is silently never used; our own items are refused for it here.
#include "baker/framework/Json.h"

namespace bake {

class Findings;

// `items` is the item configuration; adds one finding for each entity condition that an
// earlier condition of the same item hides (its tier is not below every earlier one).
void CheckEquipmentEntities(const Json& items, Findings& findings);

} // namespace bake
