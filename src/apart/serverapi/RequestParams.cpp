/*
 * Turns request parameters into JSON along two paths: as members of the object a JSON writer has
 * open, or as text appended to a string. Both switch on the value type and recurse through named
 * groups, and both pass scalars through ValueText, so an ordinary number goes out as text. Each
 * parameter catches and logs its own exception, so its siblings are still written.
 */
#include "apart/serverapi/RequestParams.h"

#include "core/Log.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"

namespace Nimbra::Network::ServerApi {

std::string ValueText(const core::Json& value) {
    if (value.IsString()) return std::string(value.AsString());
    return DataProcess::ScalarText(value);
}

void RequestParams::Write(DataProcess::JSON_Writer& out) const {
    try {
        switch (valueType) {
        case ParamsType::other:
        case ParamsType::jsonString:
            out.WriteString(name, ValueText(value));
            break;
        case ParamsType::childArray:
            out.BeginMap(name);
            for (const RequestParams& child : children)
                child.Write(out);
            out.EndMap();
            break;
        case ParamsType::processed:
            if (writer) writer(out);
            break;
        }
    } catch (const std::exception& e) {
        core::Log::Message("Request param '" + name + "' " + e.what());
    }
}

void RequestParams::ToJSON(std::string& out) const {
    try {
        // The value is built apart and joined to out only at the end, so an exception while
        // building it leaves out as it was.
        std::string text;
        switch (valueType) {
        case ParamsType::jsonString:
            // The text goes in unquoted, so {"a":1} becomes a nested object here, while Write
            // hands the same text to WriteString.
            text = ValueText(value);
            break;
        case ParamsType::other:
            text = DataProcess::Json::Encode(core::Json(ValueText(value)));
            break;
        case ParamsType::childArray: {
            text = "{";
            for (size_t i = 0; i < children.size(); ++i) {
                if (i) text += ',';
                children[i].ToJSON(text);
            }
            text += '}';
            break;
        }
        case ParamsType::processed:
            return;
        }
        out += DataProcess::Json::Encode(core::Json(name));
        out += ':';
        out += text;
    } catch (const std::exception& e) {
        core::Log::Message("Request param '" + (name.empty() ? std::string("NULL") : name) + "' " + e.what());
    }
}

} // namespace Nimbra::Network::ServerApi
