#pragma once
// Factories by name or id: component kinds, weapon behaviours and the like are
// registered once and then made from the key that a content file gives.
//
//   core::Registry<Component> components("component");
//   components.Add<Mover>("mover");
//   core::Ref<Component> made = components.Create("mover", &error);
#include "core/Ref.h"
#include "core/fields/UnknownName.h"

#include <fmt/format.h>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

template <class Base, class Key = std::string>
class Registry {
public:
    using Factory = std::function<Ref<Base>()>;

    // The kind names the things made, for messages: "unknown component \"movr\"".
    explicit Registry(std::string kind)
        : kind_(std::move(kind)) {}

    // Registering a key twice is a programming error and throws std::logic_error.
    void Add(Key key, Factory make) {
        if (factories_.contains(key))
            throw std::logic_error(fmt::format("{} \"{}\" is registered twice", kind_, key));
        factories_.emplace(std::move(key), std::move(make));
    }
    template <class T>
    void Add(Key key) {
        static_assert(std::is_base_of_v<Base, T>);
        Add(std::move(key), [] { return Ref<Base>(Make<T>()); });
    }

    template <class K>
    bool Has(const K& key) const {
        return factories_.find(key) != factories_.end();
    }

    // A new object, or an empty Ref when the key is unknown, with the reason in *error.
    template <class K>
    Ref<Base> Create(const K& key, std::string* error = nullptr) const {
        auto found = factories_.find(key);
        if (found != factories_.end()) return found->second();
        if (error) *error = Unknown(key);
        return nullptr;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : factories_)
            keys.push_back(entry.first);
        return keys;
    }
    size_t Size() const { return factories_.size(); }
    const std::string& Kind() const { return kind_; }

private:
    template <class K>
    std::string Unknown(const K& key) const {
        if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
            std::vector<std::string_view> names;
            for (const auto& entry : factories_)
                names.push_back(entry.first);
            return UnknownNameText(kind_, key, names);
        } else {
            return fmt::format("unknown {} {} ({} known)", kind_, key, factories_.size());
        }
    }

    std::string kind_;
    std::map<Key, Factory, std::less<>> factories_;
};

} // namespace core
