#pragma once
// Vectors as text: the components in invariant float text joined by a separator,
// ";" unless told otherwise ("1;2.5;-3").
#include "core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

std::string VectorText(Vec2 v, char separator = ';');
std::string VectorText(Vec3 v, char separator = ';');
std::string VectorText(Vec4 v, char separator = ';');

// Exactly the right number of numbers (blanks around each allowed); else nothing.
std::optional<Vec2> ParseVec2(std::string_view text, char separator = ';');
std::optional<Vec3> ParseVec3(std::string_view text, char separator = ';');
std::optional<Vec4> ParseVec4(std::string_view text, char separator = ';');

} // namespace core
