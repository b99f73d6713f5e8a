/*
 * Rebuilds a baker document node by node as the game's JSON value, and turns vector text into an
 * array of three numbers.
 */
#include "baker/entities/CoreJson.h"

#include "core/math/VectorText.h"

#include <cmath>
#include <limits>

namespace bake {

namespace {

// 5.0 is whole and 5.5 is not. Magnitudes from 2147483647 up, infinity and NaN are refused too, so
// the cast to int64_t below stays in range.
bool IsWhole(double number) {
    return std::trunc(number) == number && std::fabs(number) < double(std::numeric_limits<int32_t>::max());
}

} // namespace

core::Json ToCoreJson(const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Null:
        return core::Json();
    case Json::Kind::Bool:
        return core::Json(value.Bool());
    case Json::Kind::Number:
        if (IsWhole(value.Number())) return core::Json(static_cast<int64_t>(value.Number()));
        return core::Json(value.Number());
    case Json::Kind::String:
        return core::Json(value.String());
    case Json::Kind::Array: {
        core::Json array = core::Json::NewArray(value.Items().size());
        for (const Json& item : value.Items())
            array.Push(ToCoreJson(item));
        return array;
    }
    case Json::Kind::Object: {
        core::Json object = core::Json::NewObject(value.Members().size());
        for (const auto& [key, member] : value.Members())
            object.Set(key, ToCoreJson(member));
        return object;
    }
    }
    // Each kind returns in the switch; this line serves a value outside the enumeration.
    return core::Json();
}

// "1;2.5;0" becomes [1, 2.5, 0]: each coordinate is tested by itself, so one array can mix
// integers and floating point numbers.
core::Json VectorArray(const Json& text) {
    std::optional<core::Vec3> parsed = core::ParseVec3(text.String());
    if (!parsed) text.Fail("'" + text.String() + "' is not a vector x;y;z");
    core::Json array = core::Json::NewArray(3);
    for (int i = 0; i < 3; ++i) {
        const float c = (*parsed)[i];
        if (std::trunc(c) == c)
            array.Push(core::Json(static_cast<int64_t>(c)));
        else
            array.Push(core::Json(static_cast<double>(c)));
    }
    return array;
}

} // namespace bake
