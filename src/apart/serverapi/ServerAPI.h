#pragma once
// The root of the game server's command API: writes each request as one signed frame,
// matches answers to their requests by id, hands the server's events to their
// handlers, and pings a quiet line every 15 s. Frames arrive on the connection's
// worker thread and cross to the main thread through a locked queue; everything
// else runs on the main thread in Update.
#include "apart/serverapi/ApiEventController.h"
#include "apart/serverapi/Connection.h"
#include "apart/serverapi/Request.h"
#include "apart/serverapi/SessionManager.h"
#include "core/Object.h"
#include "framework/events/FEvent.h"
#include "framework/json/JSON_Writer.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Nimbra::Network::ServerApi {

// Settings: the address, the version, and what identifies this client. Never logged.
struct ServerAPI_Config {
    ConenctionConfig connection;
    int32_t protocolVersion = 1;
    std::string deviceID;
    std::string engineVersion;
};

class ServerAPI : public core::Object {
public:
    static constexpr int32_t kPingSeconds = 15;
    // Frames waiting for the main thread past this many are dropped.
    static constexpr size_t kMaxQueued = 4096;

    explicit ServerAPI(ServerAPI_Config config);
    ~ServerAPI() override;

    static ServerAPI* instance();
    static void UpdateActive();

    void Connect();
    // Main thread. Not connected: logs and returns the shared failed request.
    std::shared_ptr<Request> Execute(const std::string& method, std::vector<RequestParams> requestParams);
    void SendPing();
    void Restart() { eventsManager_.Restart(); }
    // A second call throws std::logic_error.
    void Remove();
    void Update();

    const ServerAPI_Config& config() const { return config_; }
    Connection& connection() { return *connection_; }
    ApiEventController& eventsManager() { return eventsManager_; }
    RequestManager& requestManager() { return requestManager_; }
    SessionManager& sessionManager() { return sessionManager_; }
    int32_t lastPing() const { return lastPing_; }

    Events::Multicast<bool> onConnected;
    Events::Multicast<> onConnectionBroken;

protected:
    void OnRemove() override;

private:
    void RawMessageComming(std::vector<uint8_t> frame);
    void ProcessIncommingMessage(const std::string& text);
    void OnStateChanged(ConnectionStateChanged& e);

    ServerAPI_Config config_;
    // One writer and its text, reused by every request under the lock.
    std::mutex writerLock_;
    std::string requestBuilder;
    DataProcess::JSON_Writer requestWriter{requestBuilder};
    std::mutex queueLock_;
    std::deque<std::string> responceQueue;
    ApiEventController eventsManager_;
    RequestManager requestManager_;
    SessionManager sessionManager_;
    int32_t lastPing_ = 0;
    // Last, so it goes first and its worker stops before the queue it feeds.
    std::unique_ptr<Connection> connection_;
};

} // namespace Nimbra::Network::ServerApi
