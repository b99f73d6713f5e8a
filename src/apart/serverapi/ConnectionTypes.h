#pragma once
// The server connection's settings, states and state-change event.
#include "framework/events/FEvent.h"

#include <cstdint>
#include <string>

namespace Nimbra::Network::ServerApi {

// Settings, never logged: the server's addresses are numeric texts.
struct ConenctionConfig {
    std::string addresV4;
    std::string addresV6;
    int32_t port = 0;
    bool forceV4 = false;
};

enum class ConnectionState {
    notConnected = 0,
    connectionFailed = 1,
    connected = 2,
    connecting = 3,
    lost = 4,
    broken = 5
};
const char* StateName(ConnectionState state);

class ConnectionStateChanged : public Events::FEvent {
public:
    explicit ConnectionStateChanged(ConnectionState state)
        : FEvent("ConnectionStateChanged")
        , newState(state) {}
    ConnectionState newState;
};

} // namespace Nimbra::Network::ServerApi
