/*
 * Shares an atomic counter among threads so that each index below count is run exactly once.
 */
#include "baker/framework/WorkPool.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

void RunOnPool(size_t count, int threads, const std::function<void(size_t)>& task) {
    size_t workers = threads > 0 ? size_t(threads) : std::max(1u, std::thread::hardware_concurrency());
    workers = std::min(workers, count);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t index = next++; index < count; index = next++)
            task(index);
    };
    if (workers <= 1) {
        work();
        return;
    }
    // Leaving the scope joins each jthread, which keeps next and task alive until the workers
    // finish.
    std::vector<std::jthread> pool;
    for (size_t i = 0; i < workers; ++i)
        pool.emplace_back(work);
}

} // namespace bake
