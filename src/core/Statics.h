#pragma once
// One reset path for process-wide state, so a test can boot, close and boot again
// in one process. Each module with statics declares a ResetHook beside them.
#include <functional>

namespace core {

class ResetHook {
public:
    explicit ResetHook(std::function<void()> reset);
};

// Runs every hook, the latest registered first, then releases what they removed;
// again while a pass removes anything.
void ResetStatics();

} // namespace core
