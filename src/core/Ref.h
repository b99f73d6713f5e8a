#pragma once
// Ref owns an Object, Weak observes one and reads empty once it is gone, Make builds
// one and runs its virtual set-up. An empty Ref throws NullReference on use.
#include "core/Errors.h"
#include "core/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace core {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Safe from any bare pointer: the count lives in the object.
    Ref(T* p)
        : p_(p) {
        if (p_) p_->RetainRef();
    }
    Ref(const Ref& o)
        : Ref(o.p_) {}
    Ref(Ref&& o) noexcept
        : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
        : Ref(o.Get()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(Ref<U>&& o)
    noexcept
        : p_(o.Detach()) {}
    ~Ref() { Reset(); }

    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* operator->() const {
        if (!p_) ThrowNullReference(typeid(T).name());
        return p_;
    }
    T& operator*() const { return *operator->(); }
    T* Get() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

    void Reset() {
        if (T* p = std::exchange(p_, nullptr)) p->ReleaseRef();
    }
    // Gives up ownership without releasing; for conversions only.
    T* Detach() noexcept { return std::exchange(p_, nullptr); }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(p_));
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(p_) != nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.p_ == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.p_ == b; }

private:
    T* p_ = nullptr;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(const T* p) {
        if (p) Acquire(p->Weak());
    }
    Weak(const Ref<T>& r)
        : Weak(r.Get()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Ref<U>& r)
        : Weak(static_cast<T*>(r.Get())) {}
    Weak(const Weak& o) { Acquire(o.block_); }
    Weak(Weak&& o) noexcept
        : block_(std::exchange(o.block_, nullptr)) {}
    ~Weak() { Reset(); }
    Weak& operator=(Weak o) noexcept {
        std::swap(block_, o.block_);
        return *this;
    }

    // The object, or null once it is gone.
    T* Get() const noexcept { return block_ && block_->target ? static_cast<T*>(block_->target) : nullptr; }
    Ref<T> Lock() const { return Ref<T>(Get()); }
    bool Expired() const noexcept { return Get() == nullptr; }
    // Gone, or removed and waiting for the frame's end.
    bool Dead() const noexcept {
        T* p = Get();
        return !p || p->IsRemoved();
    }
    T* operator->() const {
        T* p = Get();
        if (!p) ThrowNullReference(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    void Reset() {
        if (WeakBlock* b = std::exchange(block_, nullptr)) b->Release();
    }

    friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Weak& a, const T* b) { return a.Get() == b; }

private:
    void Acquire(WeakBlock* b) {
        block_ = b;
        if (block_) block_->AddRef();
    }
    WeakBlock* block_ = nullptr;
};

// Constructs a T and runs its SetUp, where virtual calls are safe.
template <class T, class... A>
Ref<T> Make(A&&... args) {
    Ref<T> ref(new T(std::forward<A>(args)...));
    RunSetUp(*ref);
    return ref;
}

} // namespace core

template <class T>
struct std::hash<core::Ref<T>> {
    size_t operator()(const core::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.Get()); }
};
