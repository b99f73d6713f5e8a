/*
 * Builds the fault text in one form, "file: message" when there is no place and "file:place:
 * message" otherwise.
 */
#include "baker/framework/BakeError.h"

#include <fmt/format.h>

namespace bake {

namespace {

std::string Compose(const std::string& file, const std::string& place, const std::string& message) {
    if (place.empty()) return fmt::format("{}: {}", file, message);
    return fmt::format("{}:{}: {}", file, place, message);
}

} // namespace

// The base class is initialised first, so Compose reads file and place before they are moved into
// the members.
BakeError::BakeError(std::string file, std::string place, const std::string& message)
    : std::runtime_error(Compose(file, place, message))
    , file_(std::move(file))
    , place_(std::move(place)) {}

std::string LineColumn(int line, int column) { return fmt::format("{}:{}", line, column); }

} // namespace bake
