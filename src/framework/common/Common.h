#pragma once
// The framework's small tools: a stack of saved states of the shared random source,
// and the text forms of engine vectors "(x, y, z)" and of animation curves
// "time:value:in:out" joined by ";".
#include "core/Math.h"
#include "core/math/AnimationCurve.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbra::Common {

class Common {
public:
    static void PushRandomState(uint32_t seed);
    // Throws std::logic_error when no state was pushed.
    static void PopRandomSeed();
    static int32_t GenerateRandomSeed();

    // No text gives the zero vector; missing pieces stay 0; extra or bad pieces throw.
    static core::Vec2 Vector2Deserialize(const std::optional<std::string_view>& src);
    static core::Vec3 Vector3Deserialize(const std::optional<std::string_view>& src);
    // No text gives the line from (0, 0) to (1, 0); bad keys are skipped.
    static core::AnimationCurve CurveDeserealize(const std::optional<std::string_view>& src);
    static std::string CurveSerilize(const core::AnimationCurve& curve);
};

} // namespace Nimbra::Common
