/*
 * Converts stored JSON values to the type a caller asks for, each target type with its own order
 * of conversions. The scalar getters look keys up through Present, which turns a missing key, a
 * stored null and a map that is not an object into one null pointer, and so into the default.
 * GetJSON and GetArray can write to the map they are given, so a later read of the key finds what
 * they stored.
 */
#include "framework/json/DictionaryExtension.h"

#include "framework/json/JsonFacade.h"
#include "framework/json/NumberFormatError.h"

#include "core/text/Ascii.h"
#include "core/text/NumberParse.h"
#include "core/text/NumberText.h"

namespace Nimbra::DataProcess {

std::string ScalarText(const core::Json& value) {
    switch (value.GetKind()) {
    case core::Json::Kind::Null:
        return {};
    case core::Json::Kind::Bool:
        return value.AsBool() ? "True" : "False";
    case core::Json::Kind::Int:
        return core::IntToText(value.AsInt64());
    case core::Json::Kind::UInt:
        return core::UIntToText(value.AsUInt64());
    case core::Json::Kind::Double:
        return core::DoubleToText(value.AsDouble());
    case core::Json::Kind::String:
        return std::string(value.AsString());
    case core::Json::Kind::Array:
    case core::Json::Kind::Object:
        return Json::Encode(value);
    }
    return {};
}

float ParseFloatOrThrow(std::string_view text) {
    if (auto v = core::ParseFloat(core::TrimAscii(text))) return *v;
    // The error receives the text as stored, before trimming.
    throw NumberFormatError(text);
}

namespace {
const core::Json* Present(const core::Json& map, std::string_view name) {
    const core::Json* v = map.IsObject() ? map.Find(name) : nullptr;
    return v && !v->IsNull() ? v : nullptr;
}
} // namespace

std::string DictionaryExtension::GetString(const core::Json& map, std::string_view name,
                                           std::string_view defValue) {
    const core::Json* v = Present(map, name);
    return v ? ScalarText(*v) : std::string(defValue);
}

int32_t DictionaryExtension::GetInt(const core::Json& map, std::string_view name, int32_t defValue) {
    const core::Json* v = Present(map, name);
    if (!v) return defValue;
    // A number beyond 32 bits keeps its low half and does not fall back to the default: 4294967297
    // gives 1.
    if (v->IsInt()) return static_cast<int32_t>(static_cast<uint32_t>(v->AsInt64()));
    if (v->IsString()) return core::ParseInt(core::TrimAscii(v->AsString())).value_or(defValue);
    // Doubles and bools end here, so even a stored 1.0 held as a double gives the default.
    return defValue;
}

uint32_t DictionaryExtension::GetUInt(const core::Json& map, std::string_view name, uint32_t defValue) {
    const core::Json* v = Present(map, name);
    if (!v) return defValue;
    // Negative numbers wrap: -1 gives 4294967295.
    if (v->IsInt()) return static_cast<uint32_t>(v->AsInt64());
    // Other kinds are read through their text, where GetInt accepts only strings. A bool becomes
    // "True", which is no number, and gives the default.
    return core::ParseUInt(core::TrimAscii(ScalarText(*v))).value_or(defValue);
}

int64_t DictionaryExtension::GetInt64(const core::Json& map, std::string_view name, int64_t defValue) {
    const core::Json* v = Present(map, name);
    if (!v) return defValue;
    if (v->IsInt()) return v->AsInt64();
    // Keeps the bits, so values above the int64 maximum come out negative: 18446744073709551615
    // gives -1.
    if (v->IsUInt()) return static_cast<int64_t>(v->AsUInt64());
    if (v->IsString()) return core::ParseInt64(core::TrimAscii(v->AsString())).value_or(defValue);
    return defValue;
}

uint64_t DictionaryExtension::GetUInt64(const core::Json& map, std::string_view name, uint64_t defValue) {
    const core::Json* v = Present(map, name);
    if (!v) return defValue;
    if (v->IsUInt()) return v->AsUInt64();
    // The reverse of the cast in GetInt64: -1 gives 18446744073709551615.
    if (v->IsInt()) return static_cast<uint64_t>(v->AsInt64());
    if (v->IsString()) return core::ParseUInt64(core::TrimAscii(v->AsString())).value_or(defValue);
    return defValue;
}

float DictionaryExtension::GetFloat(const core::Json& map, std::string_view name, float defValue) {
    const core::Json* v = Present(map, name);
    if (!v) return defValue;
    if (v->IsDouble()) return static_cast<float>(v->AsDouble());
    if (v->IsInt()) return static_cast<float>(v->AsInt64());
    // Bad text throws here and does not give defValue, so a caller that must carry on has to catch
    // NumberFormatError.
    if (v->IsString()) return ParseFloatOrThrow(v->AsString());
    return defValue;
}

core::Json DictionaryExtension::GetJSON(core::Json& map, std::string_view name, int newArrayCapacty) {
    if (const core::Json* v = map.IsObject() ? map.Find(name) : nullptr; v && v->IsObject()) return *v;
    // Exactly -1 means do not create; other negative capacities are raised to 0 below. GetArray
    // refuses every negative one.
    if (newArrayCapacty == -1) return {};
    return map.Set(name, core::Json::NewObject(static_cast<size_t>(std::max(newArrayCapacty, 0))));
}

core::Json DictionaryExtension::GetArray(core::Json& map, std::string_view name, int newArrayCapacty) {
    if (const core::Json* v = map.IsObject() ? map.Find(name) : nullptr; v && v->IsArray()) return *v;
    if (newArrayCapacty < 0) return {};
    return map.Set(name, core::Json::NewArray(static_cast<size_t>(newArrayCapacty)));
}

bool DictionaryExtension::TryGetArray(const core::Json& map, std::string_view name, core::Json& list) {
    const core::Json* v = map.IsObject() ? map.Find(name) : nullptr;
    // The output is overwritten on failure too, with null, and that null is what the return value
    // tests.
    list = v && v->IsArray() ? *v : core::Json();
    return !list.IsNull();
}

bool DictionaryExtension::TryGetJSON(const core::Json& map, std::string_view name, core::Json& result) {
    const core::Json* v = map.IsObject() ? map.Find(name) : nullptr;
    result = v && v->IsObject() ? *v : core::Json();
    return !result.IsNull();
}

core::Json DictionaryExtension::GetJSON(core::Json& map, std::string_view name,
                                        std::string_view defaultValue) {
    if (const core::Json* v = map.IsObject() ? map.Find(name) : nullptr; v && v->IsObject()) return *v;
    core::Json parsed = Json::Parse(defaultValue);
    // A default text that is not an object is stored as null, so the next call finds no object and
    // parses its own default.
    if (!parsed.IsObject()) parsed = core::Json();
    return map.Set(name, parsed);
}

} // namespace Nimbra::DataProcess
