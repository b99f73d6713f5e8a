#pragma once
// Component types by name, so templates can be written as data. Each type names
// itself once, beside its class, with the function that reads its fields. The table
// is a fixed description of the program's types, filled at start-up and never
// reset; registering a name again replaces the earlier entry.
#include "core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class FieldReader;

class ComponentRegistry {
public:
    using Make = std::function<core::Ref<Component>()>;
    using Load = std::function<void(Component&, FieldReader&)>;
    struct Entry {
        std::string name;
        std::type_index type;
        Make make;
        Load load;
    };

    template <class T>
    static void Register(std::string name, std::function<void(T&, FieldReader&)> load = {}) {
        Add(Entry{std::move(name), typeid(T), [] { return core::Ref<Component>(core::Make<T>()); },
                  [load = std::move(load)](Component& c, FieldReader& fields) {
                      if (load) load(static_cast<T&>(c), fields);
                  }});
    }

    // A type with a field table (kFields): its fields load from the table.
    template <class T>
    static void RegisterFields(std::string name);

    static const Entry* Find(std::string_view name);
    static const Entry* Find(const std::type_info& type);
    // The registered name of the component's type, or empty.
    static std::string_view NameOf(const Component& component);

private:
    static void Add(Entry entry);
};

} // namespace engine

#include "engine/scene/FieldReader.h"

template <class T>
void engine::ComponentRegistry::RegisterFields(std::string name) {
    Register<T>(std::move(name), [](T& component, FieldReader& fields) { fields.LoadTable(component); });
}
