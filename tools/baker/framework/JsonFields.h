#pragma once
// Reads the fields of one JSON object and remembers which were asked for, so that
// Finish() can fail on a field the reader does not know (usually a misspelling).
#include "baker/framework/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

class JsonFields {
public:
    explicit JsonFields(const Json& object);

    const Json& Object() const { return object_; }
    const Json* Optional(std::string_view key);
    const Json& Required(std::string_view key);

    double Number(std::string_view key, double fallback);
    double Number(std::string_view key);
    int Integer(std::string_view key, int fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, std::string_view fallback);
    std::string String(std::string_view key);
    // A number that must lie in [low, high].
    double Range(std::string_view key, double fallback, double low, double high);

    // Fails at the first field that no read asked for.
    void Finish() const;

private:
    const Json& object_;
    std::vector<std::string> read_;
};

} // namespace bake
