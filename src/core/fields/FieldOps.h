/*
 * Turns a type's field table into loading, saving, copying, remapping and patching code by
 * recursing over the member types. Load, Save, Remap and SetPath each choose a branch at compile
 * time from the traits below, and that branch calls back into the same function for items, map
 * values and nested records. One FieldContext goes through a whole load, save or path call: it
 * supplies the reference callbacks, and loads push each step onto its path so that a failure can
 * name its place. The public templates at the end require a table, create the context where one is
 * needed and report a load failure once, at the outermost level.
 */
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
// table, and of any of these: std::vector and core::List (JSON arrays), std::map
// with text keys (JSON objects, saved in key order), std::optional (null when
// empty), and Ref and Weak.
// A failed load may leave the object partly loaded; a failed vector or map load
// leaves that container as it was.
#include "core/List.h"
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "core/fields/FieldCodec.h"
#include "core/fields/FieldContext.h"
#include "core/json/Json.h"

#include <charconv>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

namespace fields_detail {

// List counts as a vector here, so it must offer the calls made below: size, resize, indexing,
// iteration and value_type.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsVector<List<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Only std::string keys match, because the key becomes a JSON member name; the map's comparator
// and allocator may be anything.
template <class T>
struct IsTextMap : std::false_type {};
template <class T, class C, class A>
struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {};

// Target exists only in the Ref and Weak specializations, so code that names it does not compile
// for another type.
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

// Declared ahead of the helpers because they and Load call each other. For a bool or a std type,
// argument-dependent lookup would not search this namespace at instantiation, so the declaration
// has to be visible first.
template <class T>
bool Load(T& value, const Json& json, FieldContext& context);
template <class T>
Json Save(const T& value, FieldContext& context);

template <class T>
bool LoadRecord(T& object, const Json& json, FieldContext& context) {
    if (!json.IsObject()) return context.WrongKind("an object", json);
    // The loop runs over the JSON members, not over the table, which is why a field missing from
    // the JSON is never touched.
    for (const JsonMember& member : json.Members()) {
        bool loaded = false;
        bool known = FieldsOf<T>().Visit(member.key, [&](const auto& entry) {
            // The name stays on the path while the value loads, so a failure at any depth is
            // raised with the full path in place. Push and Pop must stay paired on failure too.
            context.Push(entry.name);
            loaded = Load(object.*entry.member, member.value, context);
            context.Pop();
        });
        // Test known before loaded: for an unknown name the visitor never runs, loaded is still
        // false, and returning on that alone would fail without a message.
        if (!known) return context.Fail(fmt::format("unknown field \"{}\"", member.key));
        if (!loaded) return false;
    }
    return true;
}

template <class P>
bool LoadPointer(P& value, const Json& json, FieldContext& context) {
    using Target = typename Pointer<P>::Target;
    // Null clears the reference and needs no loadRef callback, so a saved empty reference loads
    // under any options.
    if (json.IsNull()) {
        value = nullptr;
        return true;
    }
    if (!context.Options().loadRef) return context.Fail("references cannot be loaded here");
    // The target hides the field's type from the callback: the address, the wanted type, a test
    // whether an object fits, and a setter. The setter casts again and would store null for an
    // object of another type, so the test is the way to notice a mismatch beforehand. The target
    // holds the field's address, so it is usable only while the field stays where it is.
    RefTarget target(
        &value, typeid(Target), [](const Object* o) { return dynamic_cast<const Target*>(o) != nullptr; },
        [](void* field, Object* o) { *static_cast<P*>(field) = P(dynamic_cast<Target*>(o)); });
    std::string error;
    if (context.Options().loadRef(json, target, context.Path(), error)) return true;
    return context.Fail(error.empty() ? "nothing found for the reference" : error);
}

template <class T>
bool LoadVector(T& value, const Json& json, FieldContext& context) {
    if (!json.IsArray()) return context.WrongKind("an array", json);
    // Items load in place, and moving the vector keeps their addresses, so kept
    // reference targets stay good.
    T loaded;
    // Items start value-initialized rather than from the old contents, so a field left out of an
    // item gets its default, not what the previous item at that index had.
    loaded.resize(json.Size());
    for (size_t i = 0; i < json.Size(); ++i) {
        context.Push(i);
        bool ok = false;
        // std::vector<bool> gives out proxies that cannot bind to T&, so the item is loaded into a
        // real bool and then stored.
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            bool item = false;
            ok = Load(item, json[i], context);
            loaded[i] = item;
        } else {
            ok = Load(loaded[i], json[i], context);
        }
        context.Pop();
        if (!ok) return false;
    }
    value = std::move(loaded);
    return true;
}

template <class T>
bool LoadTextMap(T& value, const Json& json, FieldContext& context) {
    if (!json.IsObject()) return context.WrongKind("an object", json);
    T loaded;
    for (const JsonMember& member : json.Members()) {
        context.Push(member.key);
        // Indexing creates a default value for the key and Load fills it in place; moving the
        // finished map afterwards keeps the addresses of its values.
        bool ok = Load(loaded[member.key], member.value, context);
        context.Pop();
        if (!ok) return false;
    }
    value = std::move(loaded);
    return true;
}

template <class T>
bool LoadOptional(T& value, const Json& json, FieldContext& context) {
    if (json.IsNull()) {
        value.reset();
        return true;
    }
    // An optional that already holds a value is loaded over, so fields left out of the JSON keep
    // their values. Only one filled here is emptied again on failure; an older value stays,
    // perhaps partly changed.
    bool fresh = !value;
    if (fresh) value.emplace();
    if (Load(*value, json, context)) return true;
    if (fresh) value.reset();
    return false;
}

template <class T>
bool Load(T& value, const Json& json, FieldContext& context) {
    // The order decides: a field table wins over the other forms, and FieldCodec gets whatever
    // matches none of them, such as numbers, text and enums.
    if constexpr (HasFields<T>)
        return LoadRecord(value, json, context);
    else if constexpr (IsVector<T>::value)
        return LoadVector(value, json, context);
    else if constexpr (IsTextMap<T>::value)
        return LoadTextMap(value, json, context);
    else if constexpr (IsOptional<T>::value)
        return LoadOptional(value, json, context);
    else if constexpr (Pointer<T>::kIs)
        return LoadPointer(value, json, context);
    else
        return FieldCodec<T>::Load(value, json, context);
}

template <class T>
Json SaveRecord(const T& object, FieldContext& context) {
    Json json = Json::NewObject(FieldsOf<T>().Count());
    FieldsOf<T>().ForEach(
        [&](const auto& entry) { json.Set(entry.name, Save(object.*entry.member, context)); });
    return json;
}

template <class T>
Json Save(const T& value, FieldContext& context) {
    if constexpr (HasFields<T>) {
        return SaveRecord(value, context);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::NewArray(value.size());
        // The item type is spelled out so that whatever a vector<bool> iterator yields converts to
        // bool instead of being deduced as a type of its own.
        for (const auto& item : value)
            array.Push(Save<typename T::value_type>(item, context));
        return array;
    } else if constexpr (IsTextMap<T>::value) {
        Json object = Json::NewObject(value.size());
        for (const auto& [key, item] : value)
            object.Set(key, Save(item, context));
        return object;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Save(*value, context) : Json();
    } else if constexpr (Pointer<T>::kIs) {
        const Object* object = value.Get();
        // Without a saveRef callback even a set reference is written as null, the same as an empty
        // one.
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
    // Assignment is preferred, so a nested record that is copy-assignable is copied whole,
    // including members outside its table. Only records that cannot be assigned go field by field,
    // as the outermost object does through CopyRecord.
    if constexpr (std::is_copy_assignable_v<T>)
        to = from;
    else if constexpr (HasFields<T>)
        CopyRecord(to, from);
    else
        static_assert(std::is_copy_assignable_v<T>, "a field must be copy-assignable or have a field table");
}

template <class T>
void CopyRecord(T& to, const T& from) {
    FieldsOf<T>().ForEach([&](const auto& entry) { Copy(to.*entry.member, from.*entry.member); });
}

// The remap function sees only non-null objects. Returning the same object leaves the field alone,
// returning null clears it, and an object that is not a Target throws, with fields visited earlier
// already changed. The object pointed to is not itself walked.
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
        // Bools hold no references, and the proxies of vector<bool> would not bind to auto&.
        if constexpr (!std::is_same_v<typename T::value_type, bool>)
            for (auto& item : value)
                Remap(item, remap);
    } else if constexpr (IsTextMap<T>::value) {
        for (auto& entry : value)
            Remap(entry.second, remap);
    } else if constexpr (IsOptional<T>::value) {
        if (value) Remap(*value, remap);
    } else if constexpr (HasFields<T>) {
        FieldsOf<T>().ForEach([&](const auto& entry) { Remap(value.*entry.member, remap); });
    }
}

// Takes one step off the path per call and loads once nothing is left. For "waves.2.x" the heads
// are "waves", "2" and "x"; after "x" the rest is empty, so Load runs on that field.
template <class T>
bool SetPath(T& value, std::string_view path, const Json& json, FieldContext& context) {
    if (path.empty()) return Load(value, json, context);
    size_t dot = path.find('.');
    std::string_view head = path.substr(0, dot);
    // A trailing dot also gives an empty rest, so "a." would act like "a" here; SetFieldPath
    // rejects such paths beforehand.
    std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    if constexpr (HasFields<T>) {
        bool set = false;
        bool known = FieldsOf<T>().Visit(head, [&](const auto& entry) {
            context.Push(entry.name);
            set = SetPath(value.*entry.member, rest, json, context);
            context.Pop();
        });
        if (!known) return context.Fail(fmt::format("unknown field \"{}\"", head));
        return set;
    } else if constexpr (IsVector<T>::value) {
        size_t index = 0;
        auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), index);
        // The whole step must be digits: "2x" stops at the x, "-1" does not parse as unsigned, and
        // a number too large for size_t sets the error.
        if (error != std::errc() || end != head.data() + head.size())
            return context.Fail(fmt::format("\"{}\" is not an index", head));
        // A path can only change existing items; an index equal to the size does not append.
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
    } else if constexpr (IsTextMap<T>::value) {
        // A key that is not there yet stays only if its value loads.
        auto [at, added] = value.try_emplace(std::string(head));
        context.Push(head);
        bool set = SetPath(at->second, rest, json, context);
        context.Pop();
        if (!set && added) value.erase(at);
        return set;
    } else if constexpr (IsOptional<T>::value) {
        bool fresh = !value;
        if (fresh) value.emplace();
        // An optional uses up no step, so the whole path is passed on to its value. An empty one
        // is filled for the attempt and emptied again if it fails.
        bool set = SetPath(*value, path, json, context);
        if (!set && fresh) value.reset();
        return set;
    } else {
        return context.Fail(fmt::format("cannot step into \"{}\": the value has no fields", head));
    }
}

} // namespace fields_detail

// On success *error is not written, so callers should go by the result and not by the text.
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
    // Refuses ".a", "a." and "a..b", but an empty path is allowed and loads the JSON over the
    // whole object.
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
