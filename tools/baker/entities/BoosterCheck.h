#pragma once
// The booster effect names a booster type; a pickup of a type that no booster has
// throws when taken. Content that names one is refused here instead of failing in
// the middle of a battle.
#include "baker/framework/Json.h"

namespace bake::entities {

// Fails at the place of the first component under `value` (itself, or any object or
// array inside it) that binds a booster type that does not act.
void CheckBoosterTypes(const Json& value);

} // namespace bake::entities
