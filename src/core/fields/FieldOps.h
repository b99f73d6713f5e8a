#pragma once
// The algorithms that one field table (Field.h) drives:
//   LoadFields    fills an object from a JSON object; fields left out keep their values,
//                 an unknown member or a value of the wrong kind fails, naming its path.
//   SaveFields    the JSON object of every field, in table order.
//   CopyFields    copies every field from another instance; references are shared.
//   RemapRefs     passes every Ref and Weak field, in records and vectors at any depth,
//                 through a remap function: after copying a template, inner references
//                 are pointed into the copy while references to outside assets stay.
//   SetFieldPath  loads one field found by a dotted path: "weapon.damage", "waves.2.x".
// Field types: bool, integers (range-checked), float and double, std::string, Json,
// glm vectors and quaternions, Color, enums with a table, records with their own
// table, std::vector and core::List of any of these, Ref and Weak.
// A failed load may leave the object partly loaded; a failed vector or vector
// element load leaves that vector as it was.
#include "core/List.h"
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "core/fields/FieldCodec.h"
#include "core/fields/FieldContext.h"
#include "core/json/Json.h"

#include <charconv>
#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

namespace fields_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsVector<List<T>> : std::true_type {};

template <class T>
struct Pointer {
    static constexpr bool kIs = false;
};
template <class T>
struct Pointer<Ref<T>> {
    static constexpr bool kIs = true;
    using Target = T;
};
template <class T>
struct Pointer<Weak<T>> {
    static constexpr bool kIs = true;
    using Target = T;
};

template <class T>
bool Load(T& value, const Json& json, FieldContext& context);
template <class T>
Json Save(const T& value, FieldContext& context);

template <class T>
bool LoadRecord(T& object, const Json& json, FieldContext& context) {
    if (!json.IsObject()) return context.WrongKind("an object", json);
    for (const JsonMember& member : json.Members()) {
        bool loaded = false;
        bool known = T::kFields.Visit(member.key, [&](const auto& entry) {
            context.Push(entry.name);
            loaded = Load(object.*entry.member, member.value, context);
            context.Pop();
        });
        if (!known) return context.Fail(fmt::format("unknown field \"{}\"", member.key));
        if (!loaded) return false;
    }
    return true;
}

template <class P>
bool LoadPointer(P& value, const Json& json, FieldContext& context) {
    using Target = typename Pointer<P>::Target;
    if (json.IsNull()) {
        value = nullptr;
        return true;
    }
    if (!context.Options().loadRef) return context.Fail("references cannot be loaded here");
    std::string error;
    Ref<Object> object = context.Options().loadRef(json, error);
    if (!object) return context.Fail(error.empty() ? "nothing found for the reference" : error);
    auto* typed = dynamic_cast<Target*>(object.Get());
    if (!typed) return context.Fail("the reference names an object of another kind");
    value = P(typed);
    return true;
}

template <class T>
bool LoadVector(T& value, const Json& json, FieldContext& context) {
    if (!json.IsArray()) return context.WrongKind("an array", json);
    T loaded;
    loaded.reserve(json.Size());
    for (size_t i = 0; i < json.Size(); ++i) {
        typename T::value_type item{};
        context.Push(i);
        bool ok = Load(item, json[i], context);
        context.Pop();
        if (!ok) return false;
        loaded.push_back(std::move(item));
    }
    value = std::move(loaded);
    return true;
}

template <class T>
bool Load(T& value, const Json& json, FieldContext& context) {
    if constexpr (HasFields<T>)
        return LoadRecord(value, json, context);
    else if constexpr (IsVector<T>::value)
        return LoadVector(value, json, context);
    else if constexpr (Pointer<T>::kIs)
        return LoadPointer(value, json, context);
    else
        return FieldCodec<T>::Load(value, json, context);
}

template <class T>
Json SaveRecord(const T& object, FieldContext& context) {
    Json json = Json::NewObject(T::kFields.Count());
    T::kFields.ForEach([&](const auto& entry) { json.Set(entry.name, Save(object.*entry.member, context)); });
    return json;
}

template <class T>
Json Save(const T& value, FieldContext& context) {
    if constexpr (HasFields<T>) {
        return SaveRecord(value, context);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::NewArray(value.size());
        for (const auto& item : value)
            array.Push(Save<typename T::value_type>(item, context));
        return array;
    } else if constexpr (Pointer<T>::kIs) {
        const Object* object = value.Get();
        if (!object || !context.Options().saveRef) return Json();
        return context.Options().saveRef(*object);
    } else {
        return FieldCodec<T>::Save(value, context);
    }
}

template <class T>
void CopyRecord(T& to, const T& from);

template <class T>
void Copy(T& to, const T& from) {
    if constexpr (std::is_copy_assignable_v<T>)
        to = from;
    else if constexpr (HasFields<T>)
        CopyRecord(to, from);
    else
        static_assert(std::is_copy_assignable_v<T>, "a field must be copy-assignable or have a field table");
}

template <class T>
void CopyRecord(T& to, const T& from) {
    T::kFields.ForEach([&](const auto& entry) { Copy(to.*entry.member, from.*entry.member); });
}

template <class P>
void RemapPointer(P& value, const RefRemap& remap) {
    using Target = typename Pointer<P>::Target;
    Object* current = value.Get();
    if (!current) return;
    Object* mapped = remap(current);
    if (mapped == current) return;
    if (!mapped) {
        value = nullptr;
        return;
    }
    auto* typed = dynamic_cast<Target*>(mapped);
    if (!typed) throw std::logic_error("RemapRefs: a reference was mapped to an object of another type");
    value = P(typed);
}

template <class T>
void Remap(T& value, const RefRemap& remap) {
    if constexpr (Pointer<T>::kIs) {
        RemapPointer(value, remap);
    } else if constexpr (IsVector<T>::value) {
        if constexpr (!std::is_same_v<typename T::value_type, bool>)
            for (auto& item : value)
                Remap(item, remap);
    } else if constexpr (HasFields<T>) {
        T::kFields.ForEach([&](const auto& entry) { Remap(value.*entry.member, remap); });
    }
}

template <class T>
bool SetPath(T& value, std::string_view path, const Json& json, FieldContext& context) {
    if (path.empty()) return Load(value, json, context);
    size_t dot = path.find('.');
    std::string_view head = path.substr(0, dot);
    std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    if constexpr (HasFields<T>) {
        bool set = false;
        bool known = T::kFields.Visit(head, [&](const auto& entry) {
            context.Push(entry.name);
            set = SetPath(value.*entry.member, rest, json, context);
            context.Pop();
        });
        if (!known) return context.Fail(fmt::format("unknown field \"{}\"", head));
        return set;
    } else if constexpr (IsVector<T>::value) {
        size_t index = 0;
        auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), index);
        if (error != std::errc() || end != head.data() + head.size())
            return context.Fail(fmt::format("\"{}\" is not an index", head));
        if (index >= value.size())
            return context.Fail(fmt::format("index {} is out of range ({} items)", index, value.size()));
        context.Push(index);
        bool set = false;
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            bool item = value[index];
            set = SetPath(item, rest, json, context);
            if (set) value[index] = item;
        } else {
            set = SetPath(value[index], rest, json, context);
        }
        context.Pop();
        return set;
    } else {
        return context.Fail(fmt::format("cannot step into \"{}\": the value has no fields", head));
    }
}

} // namespace fields_detail

template <class T>
bool LoadFields(T& object, const Json& json, std::string* error = nullptr, const FieldOptions& options = {}) {
    static_assert(HasFields<T>, "LoadFields needs a type with a field table (kFields)");
    FieldContext context(options);
    if (fields_detail::LoadRecord(object, json, context)) return true;
    ReportFieldError(context, error);
    return false;
}

template <class T>
Json SaveFields(const T& object, const FieldOptions& options = {}) {
    static_assert(HasFields<T>, "SaveFields needs a type with a field table (kFields)");
    FieldContext context(options);
    return fields_detail::SaveRecord(object, context);
}

template <class T>
void CopyFields(T& to, const T& from) {
    static_assert(HasFields<T>, "CopyFields needs a type with a field table (kFields)");
    fields_detail::CopyRecord(to, from);
}

template <class T>
void RemapRefs(T& object, const RefRemap& remap) {
    static_assert(HasFields<T>, "RemapRefs needs a type with a field table (kFields)");
    fields_detail::Remap(object, remap);
}

template <class T>
bool SetFieldPath(T& object, std::string_view path, const Json& value, std::string* error = nullptr,
                  const FieldOptions& options = {}) {
    static_assert(HasFields<T>, "SetFieldPath needs a type with a field table (kFields)");
    FieldContext context(options);
    bool emptyStep =
        !path.empty() && (path.front() == '.' || path.back() == '.' || path.find("..") != path.npos);
    if (emptyStep)
        context.Fail(fmt::format("the path \"{}\" has an empty step", path));
    else if (fields_detail::SetPath(object, path, value, context))
        return true;
    ReportFieldError(context, error);
    return false;
}

} // namespace core
