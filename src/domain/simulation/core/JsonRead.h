#pragma once
// Readers over the level file and the entity templates. Missing optional keys give
// their defaults; a missing required key or a malformed vector throws LoadError.
#include "core/Math.h"
#include "core/json/Json.h"

#include <string>
#include <string_view>

namespace Tarvok::Battle::Core {

using core::Json;

// The member under key; throws LoadError "missing key" when there is none.
Json Required(const Json& map, std::string_view key);
// The array under key; throws when it is missing or not an array.
Json RequiredArray(const Json& map, std::string_view key);
int32_t ReadInt(const Json& map, std::string_view key, int32_t fallback = 0);
float ReadFloat(const Json& map, std::string_view key, float fallback = 0.0f);
std::string ReadString(const Json& map, std::string_view key, std::string_view fallback = {});
// A "x;y;z" text; missing or empty reads as zero; any other malformed text throws.
core::Vec3 ReadVec3(const Json& map, std::string_view key);
// The same, but the key must be present and hold the strict form.
core::Vec3 ReadVec3Strict(const Json& map, std::string_view key);
// An element's integer value, also from its text.
int32_t ItemInt(const Json& value, int32_t fallback = 0);
float ItemFloat(const Json& value, float fallback = 0.0f);

} // namespace Tarvok::Battle::Core
