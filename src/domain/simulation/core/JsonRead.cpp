/*
 * Looks up members of a JSON object and converts them, with the Item functions doing the number
 * conversion for ReadInt and ReadFloat. A map that is not an object is treated as one without the
 * key, so optional reads on it give their defaults. Required throws in that case, and
 * RequiredArray and ReadVec3Strict build on it.
 */
#include "domain/simulation/core/JsonRead.h"

#include "core/math/VectorText.h"
#include "domain/simulation/core/LoadError.h"

#include <charconv>
#include <fmt/format.h>

namespace Tarvok::Battle::Core {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars skips no spaces itself, and the whole text must be used up: " 12" parses, while
    // "12 ", "+12" and "12px" fail.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

Json Required(const Json& map, std::string_view key) {
    const Json* found = map.IsObject() ? map.Find(key) : nullptr;
    if (!found) throw LoadError(fmt::format("missing key '{}'", key));
    return *found;
}

Json RequiredArray(const Json& map, std::string_view key) {
    Json value = Required(map, key);
    if (!value.IsArray()) throw LoadError(fmt::format("key '{}' is not an array", key));
    return value;
}

int32_t ItemInt(const Json& value, int32_t fallback) {
    if (value.IsInteger()) return value.AsInt(fallback);
    if (value.IsDouble()) {
        // Past the range of an int the conversion is undefined: say so instead.
        const double number = value.AsDouble();
        // Truncation drops the fraction, so the lower bound lies one further out: -2147483648.5
        // still becomes -2147483648. NaN fails both comparisons and throws too.
        if (!(number > -2147483649.0 && number < 2147483648.0))
            throw LoadError(fmt::format("{} is out of range for a whole number", number));
        return static_cast<int32_t>(number);
    }
    if (value.IsBool()) return value.AsBool() ? 1 : 0;
    if (value.IsString()) {
        int32_t parsed = 0;
        if (ParseNumber(value.AsString(), parsed)) return parsed;
    }
    // Text that is not a whole number, such as "1.5", also ends here, whereas ItemFloat throws for
    // text it cannot parse.
    return fallback;
}

float ItemFloat(const Json& value, float fallback) {
    if (value.IsNumber()) return value.AsFloat(fallback);
    if (value.IsString()) {
        float parsed = 0.0f;
        if (ParseNumber(value.AsString(), parsed)) return parsed;
        throw LoadError(fmt::format("'{}' is not a number", value.AsString()));
    }
    return fallback;
}

int32_t ReadInt(const Json& map, std::string_view key, int32_t fallback) {
    const Json* found = map.IsObject() ? map.Find(key) : nullptr;
    return found ? ItemInt(*found, fallback) : fallback;
}

float ReadFloat(const Json& map, std::string_view key, float fallback) {
    const Json* found = map.IsObject() ? map.Find(key) : nullptr;
    return found ? ItemFloat(*found, fallback) : fallback;
}

std::string ReadString(const Json& map, std::string_view key, std::string_view fallback) {
    const Json* found = map.IsObject() ? map.Find(key) : nullptr;
    // A number under the key also gives the fallback; nothing is converted to text.
    if (!found || !found->IsString()) return std::string(fallback);
    return std::string(found->AsString());
}

core::Vec3 ReadVec3(const Json& map, std::string_view key) {
    const Json* found = map.IsObject() ? map.Find(key) : nullptr;
    // An explicit null counts as missing.
    if (!found || found->IsNull()) return core::Vec3(0.0f);
    std::string_view text = found->AsString();
    if (text.empty()) return core::Vec3(0.0f);
    auto parsed = core::ParseVec3(text);
    if (!parsed) throw LoadError(fmt::format("key '{}' holds '{}', not a vector x;y;z", key, text));
    return *parsed;
}

core::Vec3 ReadVec3Strict(const Json& map, std::string_view key) {
    Json value = Required(map, key);
    // Empty text gets no shortcut to zero here, so the parser judges whatever the key holds.
    auto parsed = core::ParseVec3(value.AsString());
    if (!parsed)
        throw LoadError(fmt::format("key '{}' holds '{}', not a vector x;y;z", key, value.AsString()));
    return *parsed;
}

} // namespace Tarvok::Battle::Core
