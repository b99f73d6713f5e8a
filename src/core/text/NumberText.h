#pragma once
// Numbers to text without the locale. Floats read like C's "%.7G" and doubles like
// "%.15G", with "NaN", "Infinity" and "-Infinity" for the special values.
#include <cstdint>
#include <string>

namespace core {

// The shortest of fixed and exponent notation with `significant` digits (1 to 17),
// trailing zeros dropped, exponents as "E+05" / "E-07".
std::string GeneralText(double value, int significant);
inline std::string FloatToText(float value) { return GeneralText(value, 7); }
inline std::string DoubleToText(double value) { return GeneralText(value, 15); }
std::string IntToText(int64_t value);
std::string UIntToText(uint64_t value);

} // namespace core
