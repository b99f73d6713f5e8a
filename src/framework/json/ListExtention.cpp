/*
 * Reads one array element by index and converts it to the wanted type. Item does the kind and
 * bounds check for the getters: a null pointer means there is no such element, while a pointer to
 * a JSON null means the element exists but is empty. The getters treat null and unsuitable kinds
 * differently, so their fallbacks are not interchangeable.
 */
#include "framework/json/ListExtention.h"

#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"
#include "framework/json/NumberFormatError.h"

#include "core/text/Ascii.h"
#include "core/text/NumberParse.h"

namespace Nimbra::DataProcess {

namespace {
const core::Json* Item(const core::Json& list, int index) {
    // Anything but an array behaves like an empty one. The returned pointer refers into the list,
    // so it must not be kept across changes to it.
    if (!list.IsArray() || index < 0 || static_cast<size_t>(index) >= list.Size()) return nullptr;
    return &list.At(static_cast<size_t>(index));
}
} // namespace

int32_t ListExtention::GetInt(const core::Json& list, int index, int32_t defValue) {
    const core::Json* v = Item(list, index);
    if (!v) return defValue;
    // Only the low 32 bits are kept: 4294967297 reads as 1.
    if (v->IsInt()) return static_cast<int32_t>(static_cast<uint32_t>(v->AsInt64()));
    if (v->IsString()) {
        if (auto n = core::ParseInt(core::TrimAscii(v->AsString()))) return *n;
        throw NumberFormatError(v->AsString());
    }
    // An element that is neither integer nor text gives 0; defValue serves only an index with no
    // element.
    return 0;
}

std::string ListExtention::GetString(const core::Json& list, int index, std::string_view defValue) {
    const core::Json* v = Item(list, index);
    return v && !v->IsNull() ? ScalarText(*v) : std::string(defValue);
}

float ListExtention::GetFloat(const core::Json& list, int index, float defValue) {
    const core::Json* v = Item(list, index);
    if (!v || v->IsNull()) return defValue;
    if (v->IsDouble()) return static_cast<float>(v->AsDouble());
    if (v->IsInt()) return static_cast<float>(v->AsInt64());
    if (v->IsString()) return ParseFloatOrThrow(v->AsString());
    return defValue;
}

uint64_t ListExtention::GetUlong(const core::Json& list, int index, uint64_t defValue) {
    const core::Json* v = Item(list, index);
    if (!v || v->IsNull()) return defValue;
    if (v->IsUInt()) return v->AsUInt64();
    // A negative number wraps around: -1 becomes 18446744073709551615.
    if (v->IsInt()) return static_cast<uint64_t>(v->AsInt64());
    std::string text = ScalarText(*v);
    if (auto n = core::ParseUInt64(core::TrimAscii(text))) return *n;
    throw NumberFormatError(text);
}

core::Json ListExtention::GetJSON(core::Json& list, int index, std::string_view defaultValue) {
    const core::Json* v = Item(list, index);
    if (v && v->IsObject()) return *v;
    if (defaultValue.empty()) return {};
    core::Json parsed = Json::Parse(defaultValue);
    if (!parsed.IsObject()) parsed = core::Json();
    // A default that is not an object has become null by now, and that null replaces the element.
    // An empty default returned earlier and leaves the list alone.
    if (v) list.At(static_cast<size_t>(index)) = parsed;
    return parsed;
}

core::Json ListExtention::GetArray(const core::Json& list, int index, int newArrayCapacty) {
    const core::Json* v = Item(list, index);
    if (v && v->IsArray()) return *v;
    if (newArrayCapacty <= 0) return {};
    // Unlike the default in GetJSON, the new array is not stored in the list.
    return core::Json::NewArray(static_cast<size_t>(newArrayCapacty));
}

} // namespace Nimbra::DataProcess
