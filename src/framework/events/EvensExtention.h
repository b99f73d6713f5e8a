#pragma once
// The guarded raise of a delegate event: a failing subscriber ends the raise, is
// reported to analytics, and never reaches the raiser.
#include "framework/events/FEvent.h"

#include <exception>
#include <string_view>

namespace Nimbra::Events {

class EvensExtention {
public:
    static void Execute(const FEventHandler<>& action, std::string_view name) {
        if (action.Empty()) return;
        try {
            action.Invoke();
        } catch (const std::exception& e) {
            Report(name, e);
        }
    }

    template <class T>
    static void Execute(const FEventHandler<T>& action, T& e) {
        if (action.Empty()) return;
        try {
            action.Invoke(e);
        } catch (const std::exception& ex) {
            Report(e.Name(), ex);
        }
    }

    // Two values, failures dropped unreported.
    template <class A, class B>
    static void Execute(const Multicast<A, B>& action, A e, B e2, std::string_view) {
        try {
            action.Invoke(e, e2);
        } catch (const std::exception&) {}
    }

    static void Report(std::string_view eventName, const std::exception& failure);
};

} // namespace Nimbra::Events
