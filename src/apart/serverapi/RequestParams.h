#pragma once
// One parameter of a server request: a named value written as text, a named group of
// parameters, raw JSON text, or a writer callback that writes members of its own.
#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"

#include <functional>
#include <string>
#include <vector>

namespace Nimbra::Network::ServerApi {

class RequestParams {
public:
    enum class ParamsType { other = 0, childArray = 1, jsonString = 2, processed = 3 };
    using Writer = std::function<void(DataProcess::JSON_Writer&)>;

    RequestParams(std::string name, core::Json value)
        : name(std::move(name))
        , value(std::move(value)) {}
    RequestParams(std::string name, ParamsType type, core::Json value)
        : name(std::move(name))
        , value(std::move(value))
        , valueType(type) {}
    RequestParams(std::string name, std::vector<RequestParams> children)
        : name(std::move(name))
        , children(std::move(children))
        , valueType(ParamsType::childArray) {}
    explicit RequestParams(Writer writer)
        : name("processed")
        , writer(std::move(writer))
        , valueType(ParamsType::processed) {}
    static RequestParams JsonString(std::string name, std::string json) {
        return RequestParams(std::move(name), ParamsType::jsonString, core::Json(json));
    }

    // Writes the parameter as a member of the object the writer is in; a failure drops
    // this parameter only.
    void Write(DataProcess::JSON_Writer& out) const;
    // The same "params" member as text, for callers that build the request by hand.
    void ToJSON(std::string& out) const;

    std::string name;
    core::Json value;
    std::vector<RequestParams> children;
    Writer writer;
    ParamsType valueType = ParamsType::other;
};

// A scalar's text form: integers in decimal, text as it stands.
std::string ValueText(const core::Json& value);

} // namespace Nimbra::Network::ServerApi
