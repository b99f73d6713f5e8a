/*
 * Hands out command lists and takes them back for reuse, creating one only when none is free. One
 * vector owns the lists and the other points at those not in use, so a list taken while another is
 * out is a different one.
 */
#include "engine/render/passes/CommandListPool.h"

#include "core/Statics.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Pool {
    // Owned through pointers so that a list keeps its address when this vector grows; callers and
    // the free vector rely on that.
    std::vector<std::unique_ptr<CommandList>> all;
    std::vector<CommandList*> free;
};

Pool& S() {
    static Pool pool;
    return pool;
}

// Resetting destroys all lists, including those still taken, so no reference may be used across
// it.
const core::ResetHook kReset([] { S() = {}; });

} // namespace

CommandList& CommandListPool::Get(std::string_view name) {
    Pool& pool = S();
    CommandList* list = nullptr;
    if (pool.free.empty()) {
        pool.all.push_back(std::make_unique<CommandList>());
        list = pool.all.back().get();
    } else {
        list = pool.free.back();
        pool.free.pop_back();
    }
    list->SetName(name);
    return *list;
}

void CommandListPool::Release(CommandList& list) {
    Pool& pool = S();
    // A list from elsewhere must not enter the pool, and one released twice would be handed to two
    // users at once; both calls are ignored.
    const bool ours =
        std::any_of(pool.all.begin(), pool.all.end(), [&](const auto& l) { return l.get() == &list; });
    const bool alreadyFree = std::find(pool.free.begin(), pool.free.end(), &list) != pool.free.end();
    if (!ours || alreadyFree) return;
    list.Clear();
    pool.free.push_back(&list);
}

// With 3 lists made and 1 free, 2 are in use.
int CommandListPool::InUse() { return static_cast<int>(S().all.size() - S().free.size()); }

} // namespace engine
