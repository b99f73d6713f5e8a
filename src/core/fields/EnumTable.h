#pragma once
// The names of an enum's values, declared once beside the enum and found by the
// field tables through EnumNames, looked up by argument:
//
//   enum class Side { Left, Right };
//   inline const core::EnumTable<Side>& EnumNames(Side) {
//       static const core::EnumTable<Side> table{"side", {{Side::Left, "left"}, {Side::Right, "right"}}};
//       return table;
//   }
//
// (For an enum inside a class, make EnumNames a friend defined in the class.)
// The names must be string literals or otherwise outlive the table.
#include "core/fields/UnknownName.h"

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

template <class E>
class EnumTable {
public:
    struct Entry {
        E value;
        std::string_view name;
    };

    // A name or value given twice is a programming error and throws std::logic_error.
    EnumTable(std::string_view kind, std::initializer_list<Entry> entries)
        : kind_(kind)
        , entries_(entries) {
        for (size_t i = 0; i < entries_.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (entries_[i].name == entries_[j].name || entries_[i].value == entries_[j].value)
                    throw std::logic_error("enum table " + std::string(kind_) + ": \"" +
                                           std::string(entries_[i].name) + "\" given twice");
    }

    // What the enum is called in messages, such as "weapon kind".
    std::string_view Kind() const { return kind_; }
    std::span<const Entry> Entries() const { return entries_; }

    // The name, or an empty view for a value without one.
    std::string_view Name(E value) const {
        for (const Entry& entry : entries_)
            if (entry.value == value) return entry.name;
        return {};
    }

    std::optional<E> Find(std::string_view name) const {
        for (const Entry& entry : entries_)
            if (entry.name == name) return entry.value;
        return std::nullopt;
    }

    // On an unknown name leaves value alone and says so in *error, naming the text.
    bool Parse(std::string_view name, E& value, std::string* error = nullptr) const {
        if (std::optional<E> found = Find(name)) {
            value = *found;
            return true;
        }
        if (error) {
            std::vector<std::string_view> names;
            names.reserve(entries_.size());
            for (const Entry& entry : entries_)
                names.push_back(entry.name);
            *error = UnknownNameText(kind_, name, names);
        }
        return false;
    }

private:
    std::string_view kind_;
    std::vector<Entry> entries_;
};

// An enum whose names EnumNames(E) gives.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<const EnumTable<E>&>;
};

template <NamedEnum E>
const EnumTable<E>& EnumTableOf() {
    return EnumNames(E{});
}

template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumNames(value).Name(value);
}

} // namespace core
