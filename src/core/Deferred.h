#pragma once
// Deferred callbacks never hold a bare this. Keep(self, f) keeps the object alive
// until the callback has run (grants, launches, results); Weakly(self, f) skips the
// call once the object is gone or removed (cosmetics). Both hand f the object. A class
// that is not an object gives its LifeAnchor instead: Weakly(anchor_, f) skips the
// call once the anchor, and so its holder, is gone, and hands f nothing.
#include "core/Lifeline.h"
#include "core/Ref.h"

#include <type_traits>
#include <utility>

namespace core {

template <class T, class F>
auto Keep(T* self, F f) {
    static_assert(!std::is_same_v<std::remove_cv_t<T>, LifeAnchor>, "an anchor lives as its holder does");
    return [ref = Ref<T>(self), f = std::move(f)](auto&&... args) mutable {
        return f(*ref, std::forward<decltype(args)>(args)...);
    };
}

template <class T, class F>
auto Weakly(T* self, F f) {
    // Locking would count the anchor, and its last Ref would free a member.
    static_assert(!std::is_same_v<std::remove_cv_t<T>, LifeAnchor>,
                  "give the anchor itself, not its address");
    return [weak = Weak<T>(self), f = std::move(f)](auto&&... args) mutable {
        if (weak.Dead()) return;
        Ref<T> ref = weak.Lock();
        f(*ref, std::forward<decltype(args)>(args)...);
    };
}

template <class F>
auto Weakly(const LifeAnchor& anchor, F f) {
    return [life = Lifeline(&anchor), f = std::move(f)](auto&&... args) mutable {
        if (!life.Ended()) f(std::forward<decltype(args)>(args)...);
    };
}

} // namespace core
