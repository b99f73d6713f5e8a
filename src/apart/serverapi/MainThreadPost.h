#pragma once
// A locked inbox of actions that worker threads fill and the main thread runs: an
// action on the application's "BeforeUpdate" queue empties it once a frame, in the
// order the actions were posted, until the inbox is stopped or gone.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Nimbra::Network::ServerApi {

class MainThreadPost : public std::enable_shared_from_this<MainThreadPost> {
public:
    // Main thread: makes an inbox whose frame action carries the name.
    static std::shared_ptr<MainThreadPost> Start(std::string name);

    // Any thread.
    void Post(std::function<void()> action);
    // Drops what waits; the frame action ends at its next run.
    void Stop();
    // Main thread: runs what waits now. A failing action is reported and the rest run.
    void Drain();

private:
    explicit MainThreadPost(std::string name)
        : name_(std::move(name)) {}
    static void Schedule(const std::shared_ptr<MainThreadPost>& self);

    std::string name_;
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
    bool stopped_ = false;
};

} // namespace Nimbra::Network::ServerApi
