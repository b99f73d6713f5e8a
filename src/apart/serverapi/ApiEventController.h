#pragma once
// Hands the server's events to the handlers registered by name, once each: an event
// whose id is not above the highest already processed is skipped, and the batch's
// highest id is acknowledged to the server. Events with id -1 always run and are
// never acknowledged.
#include "core/json/Json.h"
#include "framework/events/Multicast.h"

#include <string>
#include <unordered_map>

namespace Nimbra::Network::ServerApi {

class ServerAPI;
class ApiResponce;

using ServerEventHandler = Events::Delegate<const core::Json&>;

class ApiEventController {
public:
    explicit ApiEventController(ServerAPI& serverAPI);

    void RegisterEventHandler(const std::string& name, ServerEventHandler handler);
    void RemoveEventHandler(const std::string& name, const ServerEventHandler& handler);
    void ProcessEvents(const ApiResponce& responce);
    void Restart() { maxComplitedEventID_ = -1; }
    int64_t maxComplitedEventID() const { return maxComplitedEventID_; }

private:
    std::unordered_map<std::string, Events::Multicast<const core::Json&>> eventsHandlers;
    ServerAPI& serverAPI_;
    int64_t maxComplitedEventID_ = -1;
};

} // namespace Nimbra::Network::ServerApi
