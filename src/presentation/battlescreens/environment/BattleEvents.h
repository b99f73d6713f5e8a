#pragma once
// What the battle environment tells of its start: an event for its own listeners
// (the GUI controller builds the HUD on it) and a progress event of the same name.
#include "domain/model/ProgressEvent.h"
#include "framework/events/FEvent.h"

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments {

class BatleStarted : public Nimbra::Events::FEvent {
public:
    explicit BatleStarted(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
        : FEvent("BattleStarted")
        , Level(&level) {}
    Tarvok::Battle::FrontEnd::LevelFrontEnd* Level;
};

class BattleStartedEvent : public Model::ProgressEvent {
public:
    explicit BattleStartedEvent(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
        : ProgressEvent("BattleStarted")
        , Level(&level) {}
    Tarvok::Battle::FrontEnd::LevelFrontEnd* Level;
};

} // namespace Tarvok::Emvironments
