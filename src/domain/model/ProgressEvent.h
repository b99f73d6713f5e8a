#pragma once
// The base of the events that the battle raises for the player's progress.
#include "framework/events/FEvent.h"

#include <string>

namespace Tarvok::Model {

class ProgressEvent : public Nimbra::Events::FEvent {
public:
    explicit ProgressEvent(std::string name)
        : FEvent(std::move(name)) {}
};

} // namespace Tarvok::Model
