#pragma once
// The one notification type. Connecting gives a token; a raise calls the handlers
// present when it began, skips those disconnected meanwhile or whose owner object has
// died, survives handlers that connect, disconnect or destroy the sender, and
// allocates nothing.
#include "core/Lifeline.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace core {

struct Token {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Token, Token) = default;
};

namespace detail {
uint64_t NextSignalToken();
}

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        if (impl_) {
            impl_->alive = false;
            impl_->Release();
        }
    }

    Token Connect(Handler handler) { return Add(std::move(handler), nullptr, Lifeline()); }
    // The owner lets DisconnectOwner drop every handler of one object. When the owner is
    // a core::Object its handlers end with it, so they may capture it freely.
    template <class O>
    Token Connect(Handler handler, const O* owner) {
        return Add(std::move(handler), owner, Lifeline::Of(owner));
    }
    Token Connect(Handler handler, std::nullptr_t) { return Connect(std::move(handler)); }

    // Returns whether the token was connected.
    bool Disconnect(Token token) {
        return impl_ && impl_->Drop([&](const Slot& s) { return s.id == token.id; }, true);
    }
    int DisconnectOwner(const void* owner) {
        return impl_ ? impl_->Drop([&](const Slot& s) { return s.owner == owner; }, false) : 0;
    }
    void Clear() {
        if (impl_) impl_->Drop([](const Slot&) { return true; }, false);
    }

    int Count() const {
        if (!impl_) return 0;
        int n = 0;
        for (const auto& s : impl_->slots)
            n += s->Live() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // An exception from a handler ends the raise and goes to the caller.
    void Raise(Args... args) const {
        Impl* impl = impl_;
        if (!impl || impl->slots.empty()) return;
        Scope scope(impl);
        const size_t count = impl->slots.size();
        for (size_t i = 0; i < count && impl->alive; ++i) {
            Slot* slot = impl->slots[i].get();
            if (slot->Live()) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Slot {
        uint64_t id;
        const void* owner;
        Lifeline life;
        Handler handler;
        bool dead;
        bool Live() const { return !dead && !life.Ended(); }
    };
    struct Impl {
        std::vector<std::unique_ptr<Slot>> slots;
        int refs = 1;
        int depth = 0;
        bool dirty = false;
        bool alive = true;
        void AddRef() { ++refs; }
        void Release() {
            if (--refs == 0) delete this;
        }
        template <class Pred>
        int Drop(Pred pred, bool once) {
            int n = 0;
            for (auto& s : slots) {
                if (s->dead || !pred(*s)) continue;
                s->dead = true;
                ++n;
                if (once) break;
            }
            if (n) {
                dirty = true;
                Compact();
            }
            return n;
        }
        void Compact() {
            if (depth > 0 || !dirty) return;
            std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return s->dead; });
            dirty = false;
        }
    };
    // Keeps the handler list alive and unmoved for the length of a raise.
    struct Scope {
        Impl* impl;
        explicit Scope(Impl* i)
            : impl(i) {
            impl->AddRef();
            ++impl->depth;
        }
        ~Scope() {
            --impl->depth;
            impl->Compact();
            impl->Release();
        }
    };

    Token Add(Handler handler, const void* owner, Lifeline life) {
        Impl& impl = Get();
        // Handlers of owners that died since are dropped here, so the list stays short.
        impl.Drop([](const Slot& s) { return s.life.Ended(); }, false);
        Token token{detail::NextSignalToken()};
        impl.slots.push_back(
            std::make_unique<Slot>(Slot{token.id, owner, std::move(life), std::move(handler), false}));
        return token;
    }

    Impl& Get() {
        if (!impl_) impl_ = new Impl;
        return *impl_;
    }
    Impl* impl_ = nullptr;
};

} // namespace core
