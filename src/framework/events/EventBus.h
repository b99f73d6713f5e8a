#pragma once
// A typed bus over a base event type. Each concrete event type has its own handler
// list; a raise calls the handlers of exactly that type, the last registered first,
// each guarded by itself, with failures written to the log only. A handler made for an
// object ends with that object: it is skipped, and dropped at the next registration.
#include "framework/events/FEvent.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Nimbra::Events {

namespace detail {
void LogBusFailure(const std::exception& failure);
uint64_t NextRaiseStamp();
} // namespace detail

template <class TEvent, class TBaseEvent>
struct HandlerDescription {
    Delegate<TEvent&> Handler;
    float Priority = 0;
    uint64_t calledIn = 0;
};

template <class TBaseEvent>
class EventBus {
public:
    template <class TEvent>
    using Handler = Delegate<TEvent&>;

    virtual ~EventBus() = default;

    template <class TEvent>
    void RegisterHandler(Handler<TEvent> handler, float priority = 0) {
        static_assert(std::is_base_of_v<TBaseEvent, TEvent>);
        auto& list = ListOf<TEvent>();
        std::erase_if(list, [](const auto& record) { return record->Handler.Ended(); });
        list.push_back(std::make_shared<HandlerDescription<TEvent, TBaseEvent>>(
            HandlerDescription<TEvent, TBaseEvent>{std::move(handler), priority, 0}));
    }

    // Removes every registration of an equal handler, walking from the last.
    template <class TEvent>
    void RemoveHandler(const Handler<TEvent>& handler) {
        auto& list = ListOf<TEvent>();
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i]->Handler == handler) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    template <class TEvent>
    void RaiseImmediately(TEvent& e) {
        auto& list = ListOf<TEvent>();
        const uint64_t stamp = detail::NextRaiseStamp();
        // Walk down from the last record present now; a removal below the walk shifts the
        // rest down, and the stamp keeps anything already called from running twice.
        for (size_t i = list.size(); i-- > 0;) {
            if (i >= list.size()) continue;
            std::shared_ptr<HandlerDescription<TEvent, TBaseEvent>> record = list[i];
            if (record->calledIn == stamp) continue;
            record->calledIn = stamp;
            try {
                record->Handler(e);
            } catch (const std::exception& failure) {
                detail::LogBusFailure(failure);
            }
        }
    }

    template <class TEvent>
    int HandlerCount() {
        int n = 0;
        for (const auto& record : ListOf<TEvent>())
            n += record->Handler.Ended() ? 0 : 1;
        return n;
    }

private:
    struct CollectionBase {
        virtual ~CollectionBase() = default;
    };
    template <class TEvent>
    struct HandlersCollection : CollectionBase {
        std::vector<std::shared_ptr<HandlerDescription<TEvent, TBaseEvent>>> handlersList;
    };

    template <class TEvent>
    std::vector<std::shared_ptr<HandlerDescription<TEvent, TBaseEvent>>>& ListOf() {
        auto& slot = collections_[std::type_index(typeid(TEvent))];
        if (!slot) slot = std::make_unique<HandlersCollection<TEvent>>();
        return static_cast<HandlersCollection<TEvent>&>(*slot).handlersList;
    }

    std::unordered_map<std::type_index, std::unique_ptr<CollectionBase>> collections_;
};

} // namespace Nimbra::Events
