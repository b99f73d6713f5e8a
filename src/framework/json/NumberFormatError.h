#pragma once
// Raised by the readers that must not guess: a float, vector piece or list integer
// whose text is not a number.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Nimbra::DataProcess {

class NumberFormatError : public std::invalid_argument {
public:
    explicit NumberFormatError(std::string_view text)
        : std::invalid_argument("Input string was not in a correct format: '" + std::string(text) + "'") {}
};

float ParseFloatOrThrow(std::string_view text);

} // namespace Nimbra::DataProcess
