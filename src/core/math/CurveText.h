#pragma once
// The text form of curve keys, "time:value:inTangent:outTangent", and of whole
// curves, keys joined by ";". Numbers use the invariant float text.
#include "core/math/AnimationCurve.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Exactly four numbers; anything else gives nothing.
std::optional<CurveKey> ParseCurveKey(std::string_view text);
std::string CurveKeyText(const CurveKey& key);

// Empty pieces are ignored and pieces that are not keys are skipped, counted in `skipped`.
AnimationCurve ParseCurveText(std::string_view text, int* skipped = nullptr);
// No ";" after the last key; an empty curve is the empty text.
std::string CurveText(const AnimationCurve& curve);

} // namespace core
