#pragma once
// The HTTP command API: a command is one signed GET to the API server, answered by a
// JSON object with a "result" and the server's clock. Requests run one at a time in
// the order they were made; the web-request pump steps the running one each frame.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "framework/net/Request.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Nimbra::Net {

using RequestBase = Request::Request;

enum class AuthorizationResult { ok = 0, failed = 1, notAllowed = 2 };

// The API's settings; the key and the account are never logged.
class ApiSettings {
public:
    static std::string apiServer;
    static std::string apiPath;
    static uint32_t secretkey;
    static uint64_t clientId;

    // Takes the account and key from an authorisation answer with "res" 0. A "res" that
    // is not a number, or "res" 0 without "accid" or "key", throws NumberFormatError.
    static AuthorizationResult ProcessAuthorizationAnswer(const class ApiResponse& result);
    // The request signature: the command name mixed under the key and the request id.
    static uint32_t Sign(std::string_view method, uint32_t key, int32_t requestId);
};

struct QueryParam {
    QueryParam(std::string name, const core::Json& val);
    std::string name;
    std::string val;
};

class ApiResponse {
public:
    ApiResponse(core::Json json, std::string raw, std::string method, core::Json serverState)
        : rawText(std::move(raw))
        , requestMethod(std::move(method))
        , json(std::move(json))
        , serverState(std::move(serverState)) {}
    // Null when absent.
    core::Json Item(std::string_view name) const { return json.Get(name); }

    std::string rawText;
    std::string requestMethod;
    core::Json json;
    core::Json serverState;
};

// Orders objects by their integer "exord", those without one first.
class EventOrderComparer {
public:
    static int Compare(const core::Json& x, const core::Json& y);
    bool operator()(const core::Json& x, const core::Json& y) const { return Compare(x, y) < 0; }
    static const EventOrderComparer comparer;
};

class ApiRequest : public RequestBase {
public:
    // The callback gets null when the transfer failed or the answer could not be read.
    using Callback = std::function<void(const ApiResponse*)>;

    // Main thread.
    static core::Ref<ApiRequest> Execute(const std::string& method, Callback callback,
                                         const std::vector<QueryParam>& param = {});
    static void SendPing();
    // The address a command would be sent to with the given request id.
    static std::string BuildUrl(const std::string& method, const std::vector<QueryParam>& param,
                                int32_t requestId);
    static size_t QueuedCount() { return requestQueue().size(); }
    static bool InProgress();

    ApiRequest(std::string requestURL, Callback callback, std::string method);
    void Update() override;

protected:
    void SetUp() override;

private:
    static std::deque<core::Ref<ApiRequest>>& requestQueue();
    void Start();
    void Finish(const ApiResponse* response);
    static void StartNext();

    Callback callback_;
    std::string method_;
};

// The text with the values of every "key" member hidden, for logs.
std::string RedactSecrets(std::string_view text);

} // namespace Nimbra::Net
