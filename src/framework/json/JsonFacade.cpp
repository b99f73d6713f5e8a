/*
 * Wraps the core JSON reader and writer, turning a parse failure into a null value with an
 * optional reason, and a flag into a layout style.
 */
#include "framework/json/JsonFacade.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace Nimbra::DataProcess {

core::Json Json::Parse(std::string_view text, std::string* error) {
    if (text.empty()) return {};
    core::JsonError failure;
    core::Json value = core::ParseJson(text, &failure);
    if (failure.Failed()) {
        // Written only on failure, so a caller that passes an empty string can tell malformed text
        // from a valid null.
        if (error) *error = failure.Text();
        return {};
    }
    return value;
}

std::string Json::Encode(const core::Json& value, bool multyline) {
    return core::WriteJson(value, multyline ? core::JsonStyle::Pretty : core::JsonStyle::Compact);
}

void Json::Encode(std::string& buffer, const core::Json& value, bool multyline) {
    core::AppendJson(buffer, value, multyline ? core::JsonStyle::Pretty : core::JsonStyle::Compact);
}

} // namespace Nimbra::DataProcess
