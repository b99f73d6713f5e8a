/*
 * Writes requests as JSON and matches replies to them by request id: CreateRequest files a request
 * in the collection, and ProcessResponce takes it out again and passes it the reply.
 */
#include "apart/serverapi/Request.h"

#include <stdexcept>

namespace Nimbra::Network::ServerApi {

void Request::GetJSON(DataProcess::JSON_Writer& writer) const {
    writer.WriteString("method", method);
    writer.WriteInt("id", requestId);
    writer.WriteInt("v", protocolVersion);
    writer.BeginMap("params");
    for (const RequestParams& param : requestParams)
        param.Write(writer);
    writer.EndMap();
}

void Request::CreateJSON_Inner(std::string& out) const {
    out += "\"params\":{";
    bool first = true;
    for (const RequestParams& param : requestParams) {
        std::string one;
        param.ToJSON(one);
        // Empty blocks are skipped before the comma is decided, so "a":1, an empty text and "b":2
        // join as "a":1,"b":2.
        if (one.empty()) continue;
        if (!first) out += ',';
        first = false;
        out += one;
    }
    out += '}';
}

RequestManager::RequestManager(int32_t protocolVersion)
    : failedRequest_(std::make_shared<Request>("failed", 0, 0, protocolVersion, std::vector<RequestParams>{}))
    , protocolVersion_(protocolVersion) {}

std::shared_ptr<Request> RequestManager::CreateRequest(std::string method, uint64_t sign, int32_t requestId,
                                                       std::vector<RequestParams> params) {
    auto request =
        std::make_shared<Request>(std::move(method), sign, requestId, protocolVersion_, std::move(params));
    // emplace leaves an existing entry alone, so a clash throws and the earlier request still gets
    // its reply.
    if (!requestCollection.emplace(requestId, request).second)
        throw std::logic_error("request " + std::to_string(requestId) + " is already waiting");
    return request;
}

// A reply with an unknown id is ignored. The entry is erased before the handler runs, so a
// repeated reply finds nothing and the handler may create new requests, even under the same id.
void RequestManager::ProcessResponce(const ApiResponce& responce) {
    auto found = requestCollection.find(responce.requestId);
    if (found == requestCollection.end()) return;
    std::shared_ptr<Request> request = std::move(found->second);
    requestCollection.erase(found);
    request->ProcessResponce(responce);
}

} // namespace Nimbra::Network::ServerApi
