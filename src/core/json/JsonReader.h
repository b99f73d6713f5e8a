#pragma once
// Parses JSON text into a Json value. Standard JSON only: no comments, no trailing
// commas, one value in the text. Numbers follow one rule: a text with "." or an
// exponent is a double; otherwise an int64 when it fits, else a uint64 when it fits,
// else a double. A number too large for a double is read as 0.0 with a warning
// in the log. A key repeated in one object keeps the last value, at the place where
// the key first appeared. Strings pass bytewise: invalid UTF-8 is kept as it is.
// Nesting deeper than Json::kMaxDepth fails; nothing here recurses, so hostile input
// cannot exhaust the stack.
#include "core/json/Json.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

struct JsonError {
    size_t offset = 0; // bytes from the start of the text
    int line = 0;      // from 1
    int column = 0;    // from 1, in bytes
    std::string reason;

    bool Failed() const { return !reason.empty(); }
    // "line 3, column 14: missing ',' or '}' after an object member"
    std::string Text() const;
};

// The value, or null on failure, when *error (if given) says where and why.
Json ParseJson(std::string_view text, JsonError* error = nullptr);
// The same with the error as one line of text; *error is emptied on success.
Json ParseJson(std::string_view text, std::string* error);

} // namespace core
