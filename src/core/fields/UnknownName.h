#pragma once
// The message for a name that a table or registry does not know. It stays short
// however large the table: a few known names when there are few, otherwise the
// closest one when it is a likely typo.
#include <span>
#include <string>
#include <string_view>

namespace core {

// unknown weapon kind "lazer"; did you mean "laser"?
// unknown side "up" (known: left, right)
std::string UnknownNameText(std::string_view kind, std::string_view name,
                            std::span<const std::string_view> known);

} // namespace core
