/*
 * Passes commands from posting threads to the caller of Run, with lock_ guarding the list, flag
 * and handle counter.
 */
#include "apart/netcore/world/SceneQueue.h"

#include <chrono>

namespace Tarvok::Core::Battle {

SceneHandle SceneQueue::NewHandle() {
    std::lock_guard lock(lock_);
    return ++next_;
}

void SceneQueue::Post(Command command) {
    {
        std::lock_guard lock(lock_);
        waiting_.push_back(std::move(command));
        signalled_ = true;
    }
    signal_.notify_one();
}

size_t SceneQueue::Run(ISceneHost& host) {
    std::vector<Command> now;
    {
        std::lock_guard lock(lock_);
        // Commands run outside the lock, so one may Post; that work waits for the next Run.
        now.swap(waiting_);
    }
    for (Command& command : now)
        command(host);
    return now.size();
}

bool SceneQueue::WaitSignal(int milliseconds) {
    std::unique_lock lock(lock_);
    const bool got =
        signal_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return signalled_; });
    // One wait uses up the signal of several posts.
    signalled_ = false;
    return got;
}

} // namespace Tarvok::Core::Battle
