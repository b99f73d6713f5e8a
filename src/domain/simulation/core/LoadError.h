#pragma once
// The failure of building a level or an entity from its files: the message says what
// is wrong, and the loader adds which file it was reading.
#include <stdexcept>
#include <string>

namespace Tarvok::Battle::Core {

class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& what)
        : std::runtime_error(what) {}
};

} // namespace Tarvok::Battle::Core
