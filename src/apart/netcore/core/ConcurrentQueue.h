#pragma once
// A locked first-in-first-out queue with a bound: past it, new items are refused.
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace Tarvok::Core::Battle {

template <class T>
class ConcurrentQueue {
public:
    explicit ConcurrentQueue(size_t bound = 1024)
        : bound_(bound) {}

    // False when the queue is full and the item was dropped.
    bool Enqueue(T item) {
        std::lock_guard lock(lock_);
        if (items_.size() >= bound_) return false;
        items_.push_back(std::move(item));
        return true;
    }
    std::optional<T> TryDequeue() {
        std::lock_guard lock(lock_);
        if (items_.empty()) return std::nullopt;
        std::optional<T> out(std::move(items_.front()));
        items_.pop_front();
        return out;
    }
    size_t Count() const {
        std::lock_guard lock(lock_);
        return items_.size();
    }

private:
    mutable std::mutex lock_;
    std::deque<T> items_;
    size_t bound_;
};

} // namespace Tarvok::Core::Battle
