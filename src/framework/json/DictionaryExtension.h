#pragma once
// Typed getters over parsed JSON objects: each takes a key and a default, converts
// what is stored into the wanted type, and falls back to the default where the value
// is missing or of an unusable kind. Only the float readers throw, on text that is
// not a number.
#include "core/json/Json.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbra::DataProcess {

// A type that fills itself from a parsed JSON object (or from null).
template <class T>
concept IJSONReadable = std::default_initializable<T> && requires(T value, const core::Json& map) {
    value.Parse(map);
};

class DictionaryExtension {
public:
    static std::string GetString(const core::Json& map, std::string_view name,
                                 std::string_view defValue = {});
    static int32_t GetInt(const core::Json& map, std::string_view name, int32_t defValue = 0);
    static uint32_t GetUInt(const core::Json& map, std::string_view name, uint32_t defValue = 0);
    static int64_t GetInt64(const core::Json& map, std::string_view name, int64_t defValue = 0);
    static uint64_t GetUInt64(const core::Json& map, std::string_view name, uint64_t defValue = 0);
    static float GetFloat(const core::Json& map, std::string_view name, float defValue = 0);
    // The object under the key; otherwise, unless the capacity is -1, a new empty
    // object stored under the key (replacing what was there). Null when not made.
    static core::Json GetJSON(core::Json& map, std::string_view name, int newArrayCapacty = -1);
    // The array under the key; otherwise, with a capacity of 0 or more, a new one stored there.
    static core::Json GetArray(core::Json& map, std::string_view name, int newArrayCapacty = -1);
    static bool TryGetArray(const core::Json& map, std::string_view name, core::Json& list);
    static bool TryGetJSON(const core::Json& map, std::string_view name, core::Json& result);
    // The object under the key, or the default text parsed and stored there.
    static core::Json GetJSON(core::Json& map, std::string_view name, std::string_view defaultValue);

    // A T that reads itself (Parse) from the object under the key, or from null.
    template <IJSONReadable T>
    static T GetObject(const core::Json& map, std::string_view name) {
        T value{};
        core::Json child = map.Get(name);
        value.Parse(child.IsObject() ? child : core::Json());
        return value;
    }
};

// The text any scalar gives: integers in decimal, doubles with up to 15 digits,
// booleans "True" or "False".
std::string ScalarText(const core::Json& value);

} // namespace Nimbra::DataProcess
