#include "presentation/battleview/entities/ViewRegistry.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

namespace {
// A fixed description of the program's classes, filled at start-up and never reset,
// like the engine's component registry it extends.
std::vector<ViewClass>& Table() {
    static std::vector<ViewClass> table;
    return table;
}
} // namespace

const std::vector<ViewClass>& ViewRegistry::Declared() { return Table(); }

void ViewRegistry::Add(ViewClass entry) {
    auto& table = Table();
    // Declaring again (a second start-up in one process) replaces the entry in place.
    auto same =
        std::find_if(table.begin(), table.end(), [&](const ViewClass& c) { return c.Name == entry.Name; });
    if (same != table.end())
        *same = std::move(entry);
    else
        table.push_back(std::move(entry));
}

std::map<int, const ViewClass*> ViewRegistry::BuildTable() {
    std::map<int, const ViewClass*> table;
    for (const ViewClass& entry : Table())
        table.emplace(entry.Id, &entry);
    return table;
}

} // namespace Tarvok::Battle::FrontEnd
