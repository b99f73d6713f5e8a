#pragma once
// A callable with an identity: two delegates are equal when they call the same method
// on the same target. Handlers are unsubscribed by passing an equal delegate, so the
// identity is what lets code remove "its" handler without keeping a token. A delegate
// made for a core::Object target is tied to it: once the target is destroyed, calling
// it does nothing, so the lists that hold it never reach a dead subscriber.
#include "core/Lifeline.h"

#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

namespace Nimbra::Events {

struct DelegateKey {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    friend bool operator==(const DelegateKey&, const DelegateKey&) = default;
};

template <class... Args>
class Delegate {
public:
    Delegate() = default;

    // A method of an object: equal to any other delegate of the same method and object.
    template <class C>
    Delegate(C* target, void (C::*method)(Args...))
        : call_([target, method](Args... a) { (target->*method)(a...); })
        , life_(core::Lifeline::Of(target)) {
        static_assert(sizeof(method) <= sizeof(key_.method));
        key_.target = target;
        std::memcpy(key_.method.data(), &method, sizeof(method));
    }

    // A function object on behalf of a target: equal to another of the same type and target,
    // the way a lambda written once in one method identifies that method.
    template <class T, class F>
    requires std::is_invocable_v<F&, Args...> Delegate(const T* target, F function)
        : call_(std::move(function))
        , life_(core::Lifeline::Of(target)) {
        key_.target = target;
        const std::type_info* type = &typeid(F);
        std::memcpy(key_.method.data(), &type, sizeof(type));
    }

    // A free function object: equal to another of the same type.
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate>)
        Delegate(F function)
        : Delegate(static_cast<const void*>(nullptr), std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(Args... args) const {
        if (!life_.Ended()) call_(args...);
    }
    // The target was an object and is gone: the delegate will never call again.
    bool Ended() const { return life_.Ended(); }
    const DelegateKey& Key() const { return key_; }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a.key_ == b.key_; }

private:
    std::function<void(Args...)> call_;
    core::Lifeline life_;
    DelegateKey key_;
};

} // namespace Nimbra::Events
