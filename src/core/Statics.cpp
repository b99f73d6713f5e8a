#include "core/Statics.h"

#include "core/Object.h"

#include <vector>

namespace core {
namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Enough for a hook that brings back what an earlier one reset; more means a hook
// that removes something on every run.
constexpr int kMaxPasses = 4;
// Releases may remove further objects, which wait for the next release.
constexpr int kMaxReleases = 16;
} // namespace

ResetHook::ResetHook(std::function<void()> reset) { Hooks().push_back(std::move(reset)); }

void ResetStatics() {
    // Hooks register in the linker's order of modules, not in the order of the layers,
    // so a hook may bring back what one run before it has reset (an environment's
    // teardown asks for the scene manager again). And what the hooks remove must still
    // be released, where handlers are cleared and capture cycles break, or it leaks at
    // exit. So a pass that removed anything is released and followed by another, until
    // one removes nothing; removed objects of the finished run go too, so counts start
    // from zero again.
    auto& hooks = Hooks();
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
            (*it)();
        if (PendingRemovedCount() == 0) break;
        for (int i = 0; i < kMaxReleases && PendingRemovedCount() > 0; ++i)
            ReleaseRemoved();
    }
}

} // namespace core
