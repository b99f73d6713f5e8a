#pragma once
// Content values as the game reads them: a baker document turned into the game's own
// JSON value. Whole numbers become integers, since the game's readers take a number with
// a decimal point as a float and would read a PUID or a flag from it wrongly.
#include "baker/framework/Json.h"
#include "core/json/Json.h"

namespace bake {

core::Json ToCoreJson(const Json& value);

// "x;y;z" into three numbers, or a failure at the value's place.
core::Json VectorArray(const Json& text);

} // namespace bake
