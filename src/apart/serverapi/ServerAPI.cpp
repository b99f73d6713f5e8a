/*
 * Joins the connection, the request table, the session and the event handlers into one request and
 * answer loop. Execute signs a request, enters it in the table and leaves its frame to be sent
 * after the update. Incoming frames are only queued when they arrive; Update takes them out in
 * order, parses each one and passes it to the events and then to the waiting request. Update also
 * watches how long the line has been quiet and pings when it is too long.
 */
#include "apart/serverapi/ServerAPI.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "framework/FApplication.h"
#include "framework/develop/DevTools.h"
#include "framework/json/JSON_Writer.h"
#include "framework/statistic/MetricsController.h"

#include <stdexcept>

namespace Nimbra::Network::ServerApi {

namespace {
// The instance that UpdateActive drives. The newest constructed one takes the place, and an older
// one clears it only while it is still its own.
ServerAPI* gInstance = nullptr;
const core::ResetHook kReset([] { gInstance = nullptr; });
} // namespace

ServerAPI::ServerAPI(ServerAPI_Config config)
    : config_(std::move(config))
    , eventsManager_(*this)
    , requestManager_(config_.protocolVersion)
    , sessionManager_(*this, config_.protocolVersion)
    , lastPing_(FApplication::Time().LocalTime())
    , connection_(std::make_unique<Connection>(config_.connection)) {
    gInstance = this;
    requestBuilder.reserve(2048);
    connection_->onConenctionStateChanged.Add(
        Events::Delegate<ConnectionStateChanged&>(this, &ServerAPI::OnStateChanged));
    // The handler does no more than queue the frame, because it runs on the connection's worker
    // thread.
    connection_->onMessageReceived = [this](std::vector<uint8_t> frame) {
        RawMessageComming(std::move(frame));
    };
}

ServerAPI::~ServerAPI() {
    if (gInstance == this) gInstance = nullptr;
    connection_.reset();
}

ServerAPI* ServerAPI::instance() { return gInstance; }

void ServerAPI::UpdateActive() {
    if (gInstance) gInstance->Update();
}

void ServerAPI::Connect() { connection_->ConenctIP4(); }

std::shared_ptr<Request> ServerAPI::Execute(const std::string& method,
                                            std::vector<RequestParams> requestParams) {
    if (!connection_->isConnected()) {
        core::Log::Message("Try execute while conenction broken");
        // Shared by every refusal: what one caller subscribed must not pile up.
        requestManager_.failedRequest()->callback.Clear();
        return requestManager_.failedRequest();
    }
    SessionData& session = sessionManager_.currentSessionData();
    // The signature covers the counter's present value, so it must be taken before GetRequestID
    // advances it. With requestID at 7, the signature is over 7, "rid" is 7 and the counter is
    // left at 8.
    const uint64_t sign = session.GetSign();
    const uint64_t requestId = session.GetRequestID();
    // Entered before anything is written, so an id that is already waiting throws here and no
    // frame goes out. The table keys on 32 bits, while "rid" carries the full 64.
    std::shared_ptr<Request> request = requestManager_.CreateRequest(
        method, sign, static_cast<int32_t>(requestId), std::move(requestParams));
    std::vector<uint8_t> bytes;
    {
        std::lock_guard lock(writerLock_);
        DataProcess::JSON_Writer& writer = requestWriter;
        writer.BeginDocument();
        writer.BeginMap("credentials");
        writer.WriteULong("userId", session.userID);
        writer.WriteULong("sig", sign);
        writer.WriteULong("rid", requestId);
        writer.EndMap();
        writer.BeginMap("request");
        request->GetJSON(writer);
        writer.EndMap();
        writer.EndDocument();
        // The text is copied out under the lock because the next request overwrites the shared
        // builder. Each frame is the JSON text followed by two zero bytes.
        bytes.assign(requestBuilder.begin(), requestBuilder.end());
        bytes.push_back(0);
        bytes.push_back(0);
    }
    // The frame leaves after the update, which gives the caller time to add its callback to the
    // returned request first.
    FApplication::AfterUpdate().Add(core::Weakly(this,
                                                 [bytes = std::move(bytes)](ServerAPI& api) mutable {
                                                     api.connection_->SendData(std::move(bytes));
                                                 }),
                                    "ExecuteApi.Send");
    return request;
}

void ServerAPI::SendPing() {
    // A ping is an ordinary signed request and uses up a request id, so it waits until there is a
    // session.
    if (connection_->isConnected() && sessionManager_.sessionDataReady()) Execute("system.Ping", {});
}

void ServerAPI::Remove() {
    if (IsRemoved()) throw std::logic_error("ApiConnection already removed");
    core::Object::Remove();
}

void ServerAPI::OnRemove() {
    if (gInstance == this) gInstance = nullptr;
    connection_->Remove();
}

void ServerAPI::RawMessageComming(std::vector<uint8_t> frame) {
    std::lock_guard lock(queueLock_);
    // When the queue is full the arriving frame is the one dropped; those already waiting keep
    // their order.
    if (responceQueue.size() >= kMaxQueued) return;
    responceQueue.emplace_back(frame.begin(), frame.end());
}

void ServerAPI::Update() {
    std::deque<std::string> texts;
    {
        // Swapping the whole queue keeps the lock short: parsing and callbacks run without it, and
        // frames that arrive meanwhile wait for the next Update.
        std::lock_guard lock(queueLock_);
        texts.swap(responceQueue);
    }
    const int32_t now = FApplication::Time().LocalTime();
    // Any frame counts as a sign of life, even one that then fails to parse.
    if (!texts.empty()) lastPing_ = now;
    for (const std::string& text : texts)
        ProcessIncommingMessage(text);
    // The comparison is strict: with lastPing_ at 100, a time of 115 does not ping and 116 does.
    // The time is stored whether or not SendPing sends anything, so a missing session means a
    // retry after another full interval, not on every update.
    if (lastPing_ < now - kPingSeconds) {
        lastPing_ = now;
        SendPing();
    }
}

void ServerAPI::ProcessIncommingMessage(const std::string& text) {
    try {
        const ApiResponce responce = ApiResponce::Parce(text);
        // Events carried by an answer reach their handlers before the callback of the request it
        // answers.
        eventsManager_.ProcessEvents(responce);
        requestManager_.ProcessResponce(responce);
    } catch (const std::exception& e) {
        const std::string stack = core::StackText();
        Develop::DevTools::Report(std::string("Api ProcessIncommingMessage exception ") + e.what(), stack,
                                  Develop::ReportLevel::error, "Common");
        Statistic::MetricsController::LogCustomEvent(
            "issue",
            Statistic::CustomEventParam(
                "api", {Statistic::CustomEventParam("ProcessIncommingMessage", std::string(e.what()))}));
        Statistic::MetricsController::LogError("API", e.what(), stack);
    }
}

void ServerAPI::OnStateChanged(ConnectionStateChanged& e) {
    core::Log::Message(std::string("Api conenction status ") + StateName(e.newState));
    // Only the outcomes of a connection attempt and a broken line are passed on; other states are
    // just logged.
    switch (e.newState) {
    case ConnectionState::connectionFailed:
        onConnected.Invoke(false);
        break;
    case ConnectionState::connected:
        onConnected.Invoke(true);
        break;
    case ConnectionState::broken:
        onConnectionBroken.Invoke();
        break;
    default:
        break;
    }
}

} // namespace Nimbra::Network::ServerApi
