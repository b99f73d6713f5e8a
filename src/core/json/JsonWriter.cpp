/*
 * Writes a Json tree by recursive descent: Value chooses the form by kind, and Array and Object
 * call it again for their children one level deeper. Everything is appended to one caller-owned
 * string that is never cleared here, so output can be added to a document already begun. The
 * escaping and number functions keep no state and serve both the tree writer and outside callers.
 */
#include "core/json/JsonWriter.h"

#include "core/Log.h"

#include <charconv>
#include <cmath>

namespace core {
namespace {

class Writer {
public:
    Writer(std::string& out, JsonStyle style)
        : out_(out)
        , pretty_(style == JsonStyle::Pretty) {}

    void Value(const Json& value, int depth) {
        // This bounds the recursion. The root is at depth 0, so an item inside 512 nested
        // containers is at depth 512 and is still written.
        if (depth > Json::kMaxDepth) {
            // Only a value that contains itself gets here; the reader never makes one.
            Log::Error("JSON writer: value nested deeper than {} levels (a cycle?), written as null",
                       Json::kMaxDepth);
            out_ += "null";
            return;
        }
        switch (value.GetKind()) {
        case Json::Kind::Null:
            out_ += "null";
            break;
        case Json::Kind::Bool:
            out_ += value.AsBool() ? "true" : "false";
            break;
        case Json::Kind::Int:
            AppendJsonNumber(out_, value.AsInt64());
            break;
        case Json::Kind::UInt:
            AppendJsonNumber(out_, value.AsUInt64());
            break;
        case Json::Kind::Double:
            AppendJsonNumber(out_, value.AsDouble());
            break;
        case Json::Kind::String:
            AppendJsonString(out_, value.AsString());
            break;
        case Json::Kind::Array:
            Array(value, depth);
            break;
        case Json::Kind::Object:
            Object(value, depth);
            break;
        }
    }

private:
    void Array(const Json& value, int depth) {
        std::span<const Json> items = value.Items();
        out_ += '[';
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0) out_ += ',';
            Break(depth + 1);
            Value(items[i], depth + 1);
        }
        // Puts the closing bracket on its own line at the container's indent. An empty array skips
        // this and stays "[]" in both styles.
        if (!items.empty()) Break(depth);
        out_ += ']';
    }

    void Object(const Json& value, int depth) {
        std::span<const JsonMember> members = value.Members();
        out_ += '{';
        for (size_t i = 0; i < members.size(); ++i) {
            if (i > 0) out_ += ',';
            Break(depth + 1);
            AppendJsonString(out_, members[i].key);
            out_ += pretty_ ? ": " : ":";
            Value(members[i].value, depth + 1);
        }
        if (!members.empty()) Break(depth);
        out_ += '}';
    }

    // Does nothing in compact style, so callers need not check the style themselves.
    void Break(int depth) {
        if (!pretty_) return;
        out_ += '\n';
        out_.append(static_cast<size_t>(depth) * 2, ' ');
    }

    std::string& out_;
    bool pretty_;
};

template <class T>
void AppendChars(std::string& out, T value) {
    // Large enough for every type used here: an int64 or uint64 takes at most 20 characters and a
    // shortest-form double at most 24. to_chars writes no terminator, so result.ptr marks the end.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

std::string WriteJson(const Json& value, JsonStyle style) {
    std::string out;
    AppendJson(out, value, style);
    return out;
}

void AppendJson(std::string& out, const Json& value, JsonStyle style) { Writer(out, style).Value(value, 0); }

// `plain` is the start of the run not yet copied, so ordinary text is appended in whole runs. For
// a"b the quote at index 1 flushes "a", sets `plain` to 2 and adds the escape; the final append
// copies "b".
void AppendJsonEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 32 && byte != '"' && byte != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            // Only bytes below 32 get here, so two hex digits suffice: 0x1f ends in "1f".
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    out.append(text.data() + plain, text.size() - plain);
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    AppendJsonEscaped(out, text);
    out += '"';
}

void AppendJsonNumber(std::string& out, int64_t value) { AppendChars(out, value); }

void AppendJsonNumber(std::string& out, uint64_t value) { AppendChars(out, value); }

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        Log::Warning("JSON writer: {} has no JSON form, written as 0.0", value);
        out += "0.0";
        return;
    }
    // The search below must begin at this number, because earlier output may hold a "." or an "e"
    // of its own. 5.0 comes out as "5" and gets ".0", while "1e+20" is left alone.
    size_t start = out.size();
    AppendChars(out, value);
    // "5" would read back as an integer.
    if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
}

} // namespace core
