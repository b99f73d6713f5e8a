#pragma once
// Deferred callbacks never hold a bare this. Keep(self, f) keeps the object alive
// until the callback has run (grants, launches, results); Weakly(self, f) skips the
// call once the object is gone or removed (cosmetics). Both hand f the object.
#include "core/Ref.h"

#include <utility>

namespace core {

template <class T, class F>
auto Keep(T* self, F f) {
    return [ref = Ref<T>(self), f = std::move(f)](auto&&... args) mutable {
        return f(*ref, std::forward<decltype(args)>(args)...);
    };
}

template <class T, class F>
auto Weakly(T* self, F f) {
    return [weak = Weak<T>(self), f = std::move(f)](auto&&... args) mutable {
        if (weak.Dead()) return;
        Ref<T> ref = weak.Lock();
        f(*ref, std::forward<decltype(args)>(args)...);
    };
}

} // namespace core
