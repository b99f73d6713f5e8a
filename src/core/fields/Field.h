#pragma once
// A class's serialised fields, declared once in a table beside it. The same table
// drives loading from JSON, saving, copying, reference remapping and changing one
// field by its path (see FieldOps.h):
//
//   struct Mover {
//       float speed = 1.0f;
//       core::Vec3 direction{0, 0, 1};
//       static constexpr auto kFields = core::Fields(core::Field("speed", &Mover::speed),
//                                                    core::Field("direction", &Mover::direction));
//   };
//
// A derived class extends its base's table: core::Extend(Base::kFields, core::Field(...)).
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

namespace core {

template <class C, class M>
struct FieldEntry {
    using Class = C;
    using Member = M;
    std::string_view name;
    M C::*member;
};

template <class C, class M>
constexpr FieldEntry<C, M> Field(std::string_view name, M C::*member) {
    return {name, member};
}

template <class... E>
struct FieldTable {
    std::tuple<E...> entries;

    static constexpr size_t Count() { return sizeof...(E); }

    // Checked at compile time by every algorithm: two fields may not share a name.
    constexpr bool NamesAreUnique() const {
        std::string_view names[sizeof...(E) + 1] = {};
        size_t count = 0;
        ForEach([&](const auto& entry) { names[count++] = entry.name; });
        for (size_t i = 0; i < count; ++i)
            for (size_t j = 0; j < i; ++j)
                if (names[i] == names[j]) return false;
        return true;
    }

    template <class F>
    constexpr void ForEach(F&& f) const {
        std::apply([&](const E&... entry) { (f(entry), ...); }, entries);
    }
    // Calls f with the entry of that name; false when there is none.
    template <class F>
    constexpr bool Visit(std::string_view name, F&& f) const {
        return std::apply(
            [&](const E&... entry) { return ((entry.name == name && (f(entry), true)) || ...); }, entries);
    }
};

template <class... E>
constexpr FieldTable<E...> Fields(E... entries) {
    return {{entries...}};
}

template <class... B, class... E>
constexpr FieldTable<B..., E...> Extend(const FieldTable<B...>& base, E... entries) {
    return {std::tuple_cat(base.entries, std::tuple<E...>(entries...))};
}

// A type with a field table of its own.
template <class T>
concept HasFields = requires {
    T::kFields.Count();
};

// The table of T, after checking it once per type.
template <HasFields T>
constexpr const auto& FieldsOf() {
    static_assert(T::kFields.NamesAreUnique(), "two fields of one table share a name");
    return T::kFields;
}

} // namespace core
