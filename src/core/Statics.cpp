#include "core/Statics.h"

#include <vector>

namespace core {
namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
} // namespace

ResetHook::ResetHook(std::function<void()> reset) { Hooks().push_back(std::move(reset)); }

void ResetStatics() {
    auto& hooks = Hooks();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        (*it)();
}

} // namespace core
