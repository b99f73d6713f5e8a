#pragma once
// A failure raised by a component: unknown type ids, removed components acted on.
#include <stdexcept>
#include <string>

namespace Tarvok::Battle::BackEnd {

class BackComponent;

class BackComponentException : public std::runtime_error {
public:
    explicit BackComponentException(const std::string& message, const BackComponent* source = nullptr)
        : std::runtime_error(message)
        , ExceptionSource(source) {}
    const BackComponent* ExceptionSource;
};

} // namespace Tarvok::Battle::BackEnd
