#pragma once
// One request sent to the game server, waiting for the answer with its id, and the
// table of waiting requests that hands each answer to its request.
#include "apart/serverapi/ApiResponce.h"
#include "apart/serverapi/RequestParams.h"
#include "framework/events/Multicast.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Nimbra::Network::ServerApi {

enum class RequestResult { success = 0, error = 1, timeout = 2, inProgress = 3 };

class Request {
public:
    Request(std::string method, uint64_t sign, int32_t id, int32_t protocolVersion,
            std::vector<RequestParams> params)
        : requestId(id)
        , protocolVersion(protocolVersion)
        , sign(sign)
        , method(std::move(method))
        , requestParams(std::move(params)) {}

    // The members of "request": method, id, version and the parameters in order.
    void GetJSON(DataProcess::JSON_Writer& writer) const;
    // "params" with its object, appended as text.
    void CreateJSON_Inner(std::string& out) const;
    void ProcessResponce(const ApiResponce& responce) { callback.Invoke(*this, responce); }

    RequestResult state = RequestResult::inProgress;
    bool isComplited = false;
    int32_t requestId;
    int32_t protocolVersion;
    uint64_t sign;
    std::string method;
    std::vector<RequestParams> requestParams;
    std::any userData;
    Events::Multicast<Request&, const ApiResponce&> callback;
};

class RequestManager {
public:
    explicit RequestManager(int32_t protocolVersion);

    // Enters the request under its id; an id already waiting throws std::logic_error.
    std::shared_ptr<Request> CreateRequest(std::string method, uint64_t sign, int32_t requestId,
                                           std::vector<RequestParams> params);
    // Runs the callback of the request answered; an unknown id is ignored.
    void ProcessResponce(const ApiResponce& responce);
    // Shared by every request that could not be sent; its callbacks never run.
    const std::shared_ptr<Request>& failedRequest() const { return failedRequest_; }
    size_t WaitingCount() const { return requestCollection.size(); }

private:
    std::shared_ptr<Request> failedRequest_;
    std::map<int32_t, std::shared_ptr<Request>> requestCollection;
    int32_t protocolVersion_;
};

} // namespace Nimbra::Network::ServerApi
