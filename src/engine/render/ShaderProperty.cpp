#include "engine/render/ShaderProperty.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

// Never reset: ids stay valid across test resets, like any interned name.
// Interned from any thread: the baker parses shaders on its worker threads.
struct Names {
    std::mutex lock;
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names{std::string()};
};

Names& Table() {
    static Names table;
    return table;
}

} // namespace

int PropertyId(std::string_view name) {
    Names& t = Table();
    std::lock_guard guard(t.lock);
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& PropertyName(int id) {
    Names& t = Table();
    std::lock_guard guard(t.lock);
    if (id <= 0 || static_cast<size_t>(id) >= t.names.size()) return t.names[0];
    return t.names[static_cast<size_t>(id)];
}

} // namespace engine
