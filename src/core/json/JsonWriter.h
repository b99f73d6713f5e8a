#pragma once
// JSON text from a Json value, compact (no whitespace at all) or pretty (two-space
// indents, one member or item a line). Numbers never depend on the locale; doubles
// are written in their shortest exact form and always with a "." or an exponent,
// so they read back as doubles. NaN and the infinities have no JSON form: they are
// written as 0.0 with a warning in the log.
#include "core/json/Json.h"

#include <string>
#include <string_view>

namespace core {

enum class JsonStyle { Compact, Pretty };

std::string WriteJson(const Json& value, JsonStyle style = JsonStyle::Compact);
void AppendJson(std::string& out, const Json& value, JsonStyle style = JsonStyle::Compact);

// The pieces, for writers that stream their own documents.
// Escapes bytewise: quote, backslash, tab, line feed and carriage return get their
// short escapes, other bytes below 32 become \u00xx; everything else, UTF-8
// included, passes unchanged.
void AppendJsonEscaped(std::string& out, std::string_view text);
// A quote, the escaped text, a quote.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, int64_t value);
void AppendJsonNumber(std::string& out, uint64_t value);
void AppendJsonNumber(std::string& out, double value);

} // namespace core
