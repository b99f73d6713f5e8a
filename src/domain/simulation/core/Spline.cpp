/*
 * Parses key-framed curves and evaluates them by finding the span around a time. Outside the keys
 * the nearest end value holds, and parse failures leave as LoadError.
 */
#include "domain/simulation/core/Spline.h"

#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/LoadError.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Tarvok::Battle::Core {

Spline Spline::Parse(std::string_view text) {
    try {
        return Spline(Nimbra::Common::HermiteSpline::Parse(text));
    } catch (const std::invalid_argument& error) {
        throw LoadError(fmt::format("bad spline '{}': {}", text, error.what()));
    }
}

float Spline::Evaluate(float time) const {
    const int count = _keys.KeysCount();
    if (count == 0) return 0.0f;
    const Nimbra::Common::HermiteKeyframe& first = _keys[0];
    // Written as a negation so that a not-a-number time also ends here.
    if (!(time > first.time) || count == 1) return first.value;
    for (int i = 1; i < count; ++i) {
        const Nimbra::Common::HermiteKeyframe& k0 = _keys[i - 1];
        const Nimbra::Common::HermiteKeyframe& k1 = _keys[i];
        // Both ends count, so a time exactly on an inner key is answered by the span that ends
        // there.
        if (k0.time <= time && time <= k1.time) {
            return k1.time > k0.time ? Nimbra::Common::Hermite::Cubic(k0, k1, time) : k1.value;
        }
    }
    return _keys[count - 1].value;
}

Spline ReadSpline(const core::Json& map, std::string_view key) {
    try {
        return Spline::Parse(ReadString(map, key));
    } catch (const LoadError& error) {
        // Rethrown to add the key, which Parse does not know.
        throw LoadError(fmt::format("key '{}': {}", key, error.what()));
    }
}

} // namespace Tarvok::Battle::Core
