/*
 * Passes work between threads by swapping the waiting list out under the mutex and running it
 * unlocked; the frame action holds the inbox weakly and adds itself again after each drain, so it
 * neither keeps a dropped inbox alive nor outlasts a stopped one.
 */
#include "apart/serverapi/MainThreadPost.h"

#include "core/Log.h"
#include "framework/FApplication.h"

namespace Nimbra::Network::ServerApi {

std::shared_ptr<MainThreadPost> MainThreadPost::Start(std::string name) {
    std::shared_ptr<MainThreadPost> post(new MainThreadPost(std::move(name)));
    Schedule(post);
    return post;
}

void MainThreadPost::Schedule(const std::shared_ptr<MainThreadPost>& self) {
    std::weak_ptr<MainThreadPost> weak = self;
    FApplication::BeforeUpdate().Add(
        [weak] {
            std::shared_ptr<MainThreadPost> post = weak.lock();
            if (!post) return;
            {
                std::lock_guard lock(post->mutex_);
                if (post->stopped_) return;
            }
            post->Drain();
            Schedule(post);
        },
        self->name_);
}

// After Stop the action is silently dropped.
void MainThreadPost::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    if (!stopped_) waiting_.push_back(std::move(action));
}

void MainThreadPost::Stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    waiting_.clear();
}

void MainThreadPost::Drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        // An action may call Post without deadlock; what it posts waits for the next drain.
        now.swap(waiting_);
    }
    for (auto& action : now) {
        try {
            action();
        } catch (const std::exception& e) {
            core::Log::Exception(e);
        }
    }
}

} // namespace Nimbra::Network::ServerApi
