#pragma once
// The key-framed spline that entity templates carry as "time:value:in:out;" text. It
// evaluates like the framework's Hermite spline, but content can never make it produce
// a not-a-number or throw mid-battle: a spline without keys reads 0, and two keys at
// the same time step straight to the later key's value.
#include "core/json/Json.h"
#include "framework/math/Hermite.h"

#include <string_view>

namespace Tarvok::Battle::Core {

class Spline {
public:
    Spline() = default;
    explicit Spline(Nimbra::Common::HermiteSpline keys)
        : _keys(std::move(keys)) {}

    // The spline text form; a malformed key throws LoadError naming the key.
    static Spline Parse(std::string_view text);

    float Evaluate(float time) const;
    // The time of the last key, 0 without keys.
    float Length() const { return Empty() ? 0.0f : _keys.Length(); }
    bool Empty() const { return _keys.KeysCount() == 0; }
    const Nimbra::Common::HermiteSpline& Keys() const { return _keys; }

private:
    Nimbra::Common::HermiteSpline _keys;
};

// The spline under key; a missing key gives a spline without keys, a malformed text
// throws LoadError naming the key.
Spline ReadSpline(const core::Json& map, std::string_view key);

} // namespace Tarvok::Battle::Core
