#pragma once
// A multicast handler: subscribers in subscription order. Adding or removing replaces
// the list as a whole, so a raise in progress keeps calling the list it began with.
// Subscribers tied to an object that has died are skipped, and dropped at the next add.
#include "framework/events/Delegate.h"

#include <memory>
#include <vector>

namespace Nimbra::Events {

template <class... Args>
class Multicast {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (!handler) return;
        auto next = std::make_shared<std::vector<Handler>>();
        if (list_) {
            next->reserve(list_->size() + 1);
            for (const Handler& h : *list_)
                if (!h.Ended()) next->push_back(h);
        }
        next->push_back(std::move(handler));
        list_ = std::move(next);
    }
    // Removes the last subscription equal to the handler; none is fine.
    void Remove(const Handler& handler) {
        if (!list_) return;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == handler) {
                auto next = std::make_shared<std::vector<Handler>>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }
    Multicast& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Multicast& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }
    void Clear() { list_ = nullptr; }
    bool Empty() const { return !list_; }
    // Subscribers that can still be called.
    int Count() const {
        int n = 0;
        if (list_)
            for (const Handler& h : *list_)
                n += h.Ended() ? 0 : 1;
        return n;
    }
    explicit operator bool() const { return !Empty(); }

    // Calls every subscriber of the current list in order; a throwing subscriber ends it.
    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Handler>> snapshot = list_;
        if (!snapshot) return;
        for (const Handler& h : *snapshot)
            h(args...);
    }

private:
    std::shared_ptr<const std::vector<Handler>> list_;
};

} // namespace Nimbra::Events
