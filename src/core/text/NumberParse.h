#pragma once
// Text to numbers without the locale. Blanks around the number and a leading sign
// are allowed; anything else that is not part of the number gives nothing.
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// Decimal or exponent notation, "NaN" and "Infinity" in any case. A "," before the
// decimal point separates digit groups and is ignored, so "1,5" reads as 15. Values
// too large for the type read as infinity, too small as zero.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Decimal digits only; out of range gives nothing.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint32_t> ParseUInt(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);

} // namespace core
