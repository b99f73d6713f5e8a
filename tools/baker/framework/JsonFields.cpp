/*
 * Reads the fields of one JSON object by name while noting each name asked for. Finish then
 * compares those names with the object's own, so a misspelt field is reported instead of ignored.
 * It must be called after the last read, or fields not yet asked for count as unknown.
 */
#include "baker/framework/JsonFields.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake {

JsonFields::JsonFields(const Json& object)
    : object_(object) {
    // Called for its check alone: a value that is not an object fails here.
    object.Members();
}

const Json* JsonFields::Optional(std::string_view key) {
    // The name is noted even when the field is absent.
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
    return object_.Find(key);
}

const Json& JsonFields::Required(std::string_view key) {
    const Json* value = Optional(key);
    if (!value) object_.Fail(fmt::format("missing field '{}'", key));
    return *value;
}

// The fallback covers a missing field; one that is present but null or of another kind fails.
double JsonFields::Number(std::string_view key, double fallback) {
    const Json* value = Optional(key);
    return value ? value->Number() : fallback;
}

double JsonFields::Number(std::string_view key) { return Required(key).Number(); }

int JsonFields::Integer(std::string_view key, int fallback) {
    const Json* value = Optional(key);
    return value ? value->Integer() : fallback;
}

bool JsonFields::Bool(std::string_view key, bool fallback) {
    const Json* value = Optional(key);
    return value ? value->Bool() : fallback;
}

std::string JsonFields::String(std::string_view key, std::string_view fallback) {
    const Json* value = Optional(key);
    return value ? value->String() : std::string(fallback);
}

std::string JsonFields::String(std::string_view key) { return Required(key).String(); }

double JsonFields::Range(std::string_view key, double fallback, double low, double high) {
    const Json* value = Optional(key);
    if (!value) return fallback;
    double n = value->Number();
    // Both ends are allowed. The fallback returned above is not held to the range.
    if (n < low || n > high) value->Fail(fmt::format("{} lies outside {} to {}", n, low, high));
    return n;
}

void JsonFields::Finish() const {
    for (const auto& [key, value] : object_.Members()) {
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
            value.Fail(fmt::format("unknown field '{}'", key));
        }
    }
}

} // namespace bake
