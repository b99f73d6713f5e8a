#pragma once
// The field algorithms of one type behind plain function pointers, for code that
// holds objects through a base class (components made by a Registry, say) and must
// load, save, copy, remap or patch them without knowing their type:
//
//   const core::FieldVTable<Component>& fields = core::FieldVTableOf<Component, Mover>();
//   fields.load(component, json, &error, options);
//
// Every function expects objects of the registered type and throws std::logic_error
// when handed another.
#include "core/fields/FieldOps.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace core {

template <class Base>
struct FieldVTable {
    bool (*load)(Base& object, const Json& json, std::string* error, const FieldOptions& options);
    Json (*save)(const Base& object, const FieldOptions& options);
    void (*copy)(Base& to, const Base& from);
    void (*remap)(Base& object, const RefRemap& remap);
    bool (*setPath)(Base& object, std::string_view path, const Json& value, std::string* error,
                    const FieldOptions& options);
};

namespace fields_detail {

template <class T, class Base>
T& Downcast(Base& object) {
    if constexpr (std::is_polymorphic_v<Base>) {
        auto* typed = dynamic_cast<T*>(&object);
        if (!typed)
            throw std::logic_error(std::string("field table of ") + typeid(T).name() +
                                   " used on another type");
        return *typed;
    } else {
        return static_cast<T&>(object);
    }
}

} // namespace fields_detail

template <class Base, class T>
const FieldVTable<Base>& FieldVTableOf() {
    static_assert(std::is_base_of_v<Base, T> && HasFields<T>);
    using fields_detail::Downcast;
    static constexpr FieldVTable<Base> table{
        [](Base& object, const Json& json, std::string* error, const FieldOptions& options) {
            return LoadFields(Downcast<T>(object), json, error, options);
        },
        [](const Base& object, const FieldOptions& options) {
            return SaveFields(Downcast<const T>(object), options);
        },
        [](Base& to, const Base& from) { CopyFields(Downcast<T>(to), Downcast<const T>(from)); },
        [](Base& object, const RefRemap& remap) { RemapRefs(Downcast<T>(object), remap); },
        [](Base& object, std::string_view path, const Json& value, std::string* error,
           const FieldOptions& options) {
            return SetFieldPath(Downcast<T>(object), path, value, error, options);
        },
    };
    return table;
}

} // namespace core
