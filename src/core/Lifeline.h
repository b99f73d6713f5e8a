#pragma once
// Ties a subscription to the life of the object it was made for. Every notification
// type asks its subscriptions the same question before calling: is the owner still
// there? A tie to a core::Object reads dead once the object is destroyed; a tie to
// anything else (a plain key, or nothing) never dies and is ended by hand. So a handler
// that captures its owner is safe by construction when the owner is given.
#include "core/Object.h"

#include <type_traits>
#include <utility>

namespace core {

class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Object* owner) {
        if (owner) Acquire(owner->Weak());
    }
    // Ties to owner when it is a core::Object, and to nothing otherwise.
    template <class T>
    static Lifeline Of(const T* owner) {
        if constexpr (std::is_base_of_v<Object, T>)
            return Lifeline(static_cast<const Object*>(owner));
        else
            return Lifeline();
    }

    Lifeline(const Lifeline& o) { Acquire(o.block_); }
    Lifeline(Lifeline&& o) noexcept
        : block_(std::exchange(o.block_, nullptr)) {}
    Lifeline& operator=(Lifeline o) noexcept {
        std::swap(block_, o.block_);
        return *this;
    }
    ~Lifeline() {
        if (block_) block_->Release();
    }

    // The owner was an object and is gone.
    bool Ended() const noexcept { return block_ && !block_->target; }
    bool Tied() const noexcept { return block_ != nullptr; }

private:
    void Acquire(WeakBlock* b) {
        block_ = b;
        if (block_) block_->AddRef();
    }
    WeakBlock* block_ = nullptr;
};

// For a class that is not a core::Object but subscribes to things that may outlive
// it: a member given as the owner instead of this, whose destruction ends every
// subscription made for it. It is never counted by a Ref, so it lives exactly as long
// as the class that holds it.
class LifeAnchor final : public Object {
public:
    LifeAnchor() = default;
};

} // namespace core
