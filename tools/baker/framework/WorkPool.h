#pragma once
// Runs count independent tasks on a few threads, each thread taking the next task
// as it becomes free; returns when all are done.
#include <cstddef>
#include <functional>

namespace bake {

// threads 0 takes the machine's hardware threads; a task must not throw.
void RunOnPool(size_t count, int threads, const std::function<void(size_t)>& task);

} // namespace bake
