#pragma once
// Work for a worker thread (in the browser, for the page) whose result comes back to
// the main thread. The worker fills a locked inbox; an action on the application's
// "BeforeUpdate" queue looks into it once a frame and hands the result over on the
// frame after it arrived.
#include "engine/platform/Detached.h"
#include "framework/FApplication.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Nimbra::Remote {

template <class R>
class MainThreadInbox {
public:
    void Put(R value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }
    std::optional<R> Take() {
        std::lock_guard lock(mutex_);
        std::optional<R> out = std::move(value_);
        value_.reset();
        return out;
    }

private:
    std::mutex mutex_;
    std::optional<R> value_;
};

namespace detail {
template <class R>
void Poll(std::shared_ptr<MainThreadInbox<R>> inbox, std::function<void(R)> done, const char* name) {
    FApplication::BeforeUpdate().Add(
        [inbox, done = std::move(done), name]() mutable {
            if (std::optional<R> value = inbox->Take())
                done(std::move(*value));
            else
                Poll(std::move(inbox), std::move(done), name);
        },
        name);
}
} // namespace detail

// `start` begins work that hands its result, from any thread, to the function it is given.
template <class R>
void AwaitInBackground(std::function<void(std::function<void(R)>)> start, std::function<void(R)> done,
                       const char* name) {
    auto inbox = std::make_shared<MainThreadInbox<R>>();
    start([inbox](R value) { inbox->Put(std::move(value)); });
    detail::Poll<R>(std::move(inbox), std::move(done), name);
}

// The worker touches nothing but what `work` captures, so it may outlive its caller.
template <class R>
void RunInBackground(std::function<R()> work, std::function<void(R)> done, const char* name) {
    auto inbox = std::make_shared<MainThreadInbox<R>>();
    engine::RunDetached([inbox, work = std::move(work)] { inbox->Put(work()); });
    detail::Poll<R>(std::move(inbox), std::move(done), name);
}

} // namespace Nimbra::Remote
