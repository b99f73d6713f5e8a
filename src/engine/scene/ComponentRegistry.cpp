/*
 * Holds each entry in two maps that share it, one searched by name and one by C++ type. Add
 * updates both, and the Find calls return a pointer to the shared entry, or null for an unknown
 * key. The table is built on first use, so registration may run before main.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

struct Table {
    std::map<std::string, std::shared_ptr<ComponentRegistry::Entry>, std::less<>> byName;
    std::unordered_map<std::type_index, std::shared_ptr<ComponentRegistry::Entry>> byType;
};

Table& Types() {
    static Table table;
    return table;
}

} // namespace

void ComponentRegistry::Add(Entry entry) {
    auto shared = std::make_shared<Entry>(std::move(entry));
    Table& t = Types();
    // Erasing comes before inserting: a type registered again under the same name would otherwise
    // lose its new entry.
    if (auto old = t.byType.find(shared->type); old != t.byType.end()) t.byName.erase(old->second->name);
    t.byName[shared->name] = shared;
    t.byType.insert_or_assign(shared->type, shared);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    const Table& t = Types();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type) {
    const Table& t = Types();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second.get();
}

std::string_view ComponentRegistry::NameOf(const Component& component) {
    const Entry* entry = Find(typeid(component));
    return entry ? std::string_view(entry->name) : std::string_view();
}

} // namespace engine
