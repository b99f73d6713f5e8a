/*
 * Searches a JSON value depth first and fails at the first object whose _type is 705 and whose
 * booster lies outside 1 to 5.
 */
#include "baker/entities/BoosterCheck.h"

#include <fmt/format.h>

namespace bake::entities {

namespace {

constexpr int kBoosterEffectType = 705;

// The booster types a pickup applies: damage 1, attack time 2, maximum health 3,
// healing 4 and money 5.
bool BoosterActs(int type) { return type >= 1 && type <= 5; }

} // namespace

void CheckBoosterTypes(const Json& value) {
    if (value.IsArray()) {
        for (const Json& item : value.Items())
            CheckBoosterTypes(item);
        return;
    }
    if (!value.IsObject()) return;
    const Json* type = value.Find("_type");
    const Json* booster = value.Find("booster");
    if (type && booster && type->IsNumber() && type->Number() == kBoosterEffectType &&
        !BoosterActs(booster->Integer()))
        booster->Fail(
            fmt::format("booster type {} does not act in a battle (only 1 to 5 do)", booster->Integer()));
    // The object itself was tested above, so an outer fault is reported before an inner one.
    // Members called view are passed over at every depth, and nothing in them is taken for a
    // component.
    for (const auto& [key, member] : value.Members())
        if (key != "view") CheckBoosterTypes(member);
}

} // namespace bake::entities
