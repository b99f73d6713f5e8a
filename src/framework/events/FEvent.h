#pragma once
// The base of every event: a name for reports and a cancel flag that handlers may set
// and the raiser reads afterwards. Neither delivery path looks at the flag.
#include "framework/events/Multicast.h"

#include <string>

namespace Nimbra::Events {

class FEvent {
public:
    explicit FEvent(std::string name)
        : name_(std::move(name)) {}
    virtual ~FEvent() = default;

    const std::string& Name() const { return name_; }
    void Cancel() { IsCanceled = true; }
    void Reset() { IsCanceled = false; }

    bool IsCanceled = false;

private:
    std::string name_;
};

// FEventHandler<> takes nothing; FEventHandler<T> takes the event T.
template <class... E>
using FEventHandler = Multicast<E&...>;

} // namespace Nimbra::Events
