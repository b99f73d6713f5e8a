/*
 * Turns JSON text into a Json tree by letting rapidjson's event reader drive Builder, which stacks
 * finished values and folds them into a container at each closing event. ParseJson runs the loop:
 * a number too big for rapidjson is overwritten in a private copy and the parse starts over with a
 * fresh Builder, while any other failure yields null plus a position worked out by Locate. A
 * Builder carries its stacks, depth and counters through one parse only, and its root is taken
 * after that parse succeeds.
 */
#include "core/json/JsonReader.h"

#include "core/Log.h"

#include <charconv>
#include <cstring>
#include <fmt/format.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <vector>

namespace core {
namespace {

// Iterative parsing keeps rapidjson's own nesting state off the call stack. Numbers as strings
// makes it call RawNumber with the literal text, which leaves the choice between integer and
// double to Builder::Number.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

const char* Reason(rapidjson::ParseErrorCode code) {
    using namespace rapidjson;
    switch (code) {
    case kParseErrorDocumentEmpty:
        return "the text is empty";
    case kParseErrorDocumentRootNotSingular:
        return "more text after the value";
    case kParseErrorValueInvalid:
        return "not a JSON value";
    case kParseErrorObjectMissName:
        return "expected a quoted member name";
    case kParseErrorObjectMissColon:
        return "missing ':' after a member name";
    case kParseErrorObjectMissCommaOrCurlyBracket:
        return "missing ',' or '}' after an object member";
    case kParseErrorArrayMissCommaOrSquareBracket:
        return "missing ',' or ']' after an array item";
    case kParseErrorStringUnicodeEscapeInvalidHex:
        return "bad \\u escape";
    case kParseErrorStringUnicodeSurrogateInvalid:
        return "unpaired surrogate in a \\u escape";
    case kParseErrorStringEscapeInvalid:
        return "unknown escape in a string";
    case kParseErrorStringMissQuotationMark:
        return "string without its closing quote";
    case kParseErrorStringInvalidEncoding:
        return "invalid encoding in a string";
    case kParseErrorNumberTooBig:
        return "number too big";
    case kParseErrorNumberMissFraction:
        return "missing digits after '.'";
    case kParseErrorNumberMissExponent:
        return "missing digits in an exponent";
    case kParseErrorTermination:
        return "parsing stopped";
    default:
        return "unreadable JSON";
    }
}

// Builds the tree from the reader's events. Finished values wait on a stack until
// their container closes; the container is then made at its exact size, so nothing
// is copied twice or grown step by step.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    // rapidjson reports any handler that returns false as a plain termination, so this flag is how
    // ParseJson tells a depth stop apart and words its reason.
    bool tooDeep = false;
    size_t outOfRange = 0;

    // After a successful parse exactly one value is left, the root. It is moved out, so this gives
    // the tree only once.
    Json TakeRoot() { return values_.empty() ? Json() : std::move(values_.front()); }

    bool Null() { return Add(Json()); }
    bool Bool(bool value) { return Add(Json(value)); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return Add(Json(std::string_view(text, length)));
    }
    // keyCount_, not keys_.size(), says how many keys are live. Strings past it are leftovers from
    // closed objects, and assign() reuses their storage.
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (keyCount_ == keys_.size()) keys_.emplace_back();
        keys_[keyCount_++].assign(text, length);
        return true;
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return Add(Number(std::string_view(text, length)));
    }
    bool StartObject() { return Open(); }
    bool StartArray() { return Open(); }

    // The object's members are the last `count` entries of both stacks, since inner containers
    // have already folded theirs. For {"a":1,"b":{"c":2}} the inner close sees keys a, b, c and
    // values 1, 2, so it takes c and 2 and pushes the inner object; the outer close then finds two
    // keys and two values.
    bool EndObject(rapidjson::SizeType count) {
        Json object = Json::NewObject(count);
        size_t first = values_.size() - count, firstKey = keyCount_ - count;
        // Set replaces the value of a repeated key, so the object can end up with fewer than
        // `count` members.
        for (size_t i = 0; i < count; ++i)
            object.Set(keys_[firstKey + i], std::move(values_[first + i]));
        keyCount_ = firstKey;
        return Close(first, std::move(object));
    }

    bool EndArray(rapidjson::SizeType count) {
        Json array = Json::NewArray(count);
        size_t first = values_.size() - count;
        for (size_t i = first; i < values_.size(); ++i)
            array.Push(std::move(values_[i]));
        return Close(first, std::move(array));
    }

private:
    // Tries int64, then uint64, then double, and accepts a result only if the whole text was
    // consumed. 9223372036854775808 misses int64 but fits uint64; -9223372036854775809 fits
    // neither and becomes a double. "-0" has no point or exponent, so it becomes the integer 0.
    Json Number(std::string_view text) {
        const char* first = text.data();
        const char* last = first + text.size();
        if (text.find_first_of(".eE") == std::string_view::npos) {
            int64_t signedValue = 0;
            auto [end, error] = std::from_chars(first, last, signedValue);
            if (error == std::errc() && end == last) return Json(signedValue);
            uint64_t unsignedValue = 0;
            auto [uend, uerror] = std::from_chars(first, last, unsignedValue);
            if (uerror == std::errc() && uend == last) return Json(unsignedValue);
        }
        double value = 0.0;
        auto [end, error] = std::from_chars(first, last, value);
        // A failed conversion is counted and read as 0.0 instead of ending the parse; ParseJson
        // logs the total.
        if (error != std::errc() || end != last) {
            ++outOfRange;
            value = 0.0;
        }
        return Json(value);
    }

    bool Add(Json&& value) {
        values_.push_back(std::move(value));
        return true;
    }

    // Counts before testing, so 512 open containers pass and the 513th stops the parse. Each
    // successful Open is paired with the decrement in Close.
    bool Open() {
        if (++depth_ > Json::kMaxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    }

    // Removes the moved-from children before pushing the container, which thus takes their place
    // as one value of the enclosing container. Entries below `first` belong to outer containers
    // and must stay.
    bool Close(size_t first, Json&& container) {
        --depth_;
        values_.resize(first);
        return Add(std::move(container));
    }

    std::vector<Json> values_;
    // Keys of the open objects' members; the strings are reused to keep their storage.
    std::vector<std::string> keys_;
    size_t keyCount_ = 0;
    int depth_ = 0;
};

void Locate(std::string_view text, size_t offset, JsonError& error) {
    offset = std::min(offset, text.size());
    error.offset = offset;
    error.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            lineStart = i + 1;
        }
    }
    error.column = static_cast<int>(offset - lineStart) + 1;
}

// rapidjson stops at a number beyond the double range; such a number reads as 0.0,
// so the number is overwritten with that (padded with blanks, which keeps every
// offset) and the text parsed again.
bool PatchTooBigNumber(std::string& text, size_t offset) {
    size_t end = offset;
    // strchr also matches the terminating zero of its set, so without the extra test a NUL byte in
    // the text would count as part of the number.
    while (end < text.size() && std::strchr("+-.eE0123456789", text[end]) && text[end] != '\0')
        ++end;
    // The replacement needs three characters. On false the text is untouched and the caller
    // reports the error as usual. "1e999" becomes "0.0" and two blanks.
    if (end - offset < 3) return false;
    text.replace(offset, 3, "0.0");
    std::fill(text.begin() + static_cast<ptrdiff_t>(offset) + 3, text.begin() + static_cast<ptrdiff_t>(end),
              ' ');
    return true;
}

} // namespace

std::string JsonError::Text() const { return fmt::format("line {}, column {}: {}", line, column, reason); }

Json ParseJson(std::string_view text, JsonError* error) {
    constexpr int kMaxPatches = 64;
    std::string patched;
    std::string_view input = text;
    size_t outOfRange = 0;
    // Each pass gets its own Builder because a failed one holds a partial tree. Attempts 0 to 63
    // may patch, so a text with a 65th such number fails with the reader's error.
    for (int attempt = 0;; ++attempt) {
        Builder builder;
        rapidjson::MemoryStream stream(input.data(), input.size());
        rapidjson::Reader reader;
        rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, builder);
        if (result.IsError() && result.Code() == rapidjson::kParseErrorNumberTooBig &&
            attempt < kMaxPatches) {
            // The copy is made at the first patch only; later passes add to it, so numbers already
            // overwritten stay that way.
            if (patched.empty()) patched.assign(text);
            if (PatchTooBigNumber(patched, result.Offset())) {
                input = patched;
                ++outOfRange;
                continue;
            }
        }
        if (result.IsError()) {
            if (error) {
                *error = JsonError();
                error->reason = builder.tooDeep ? fmt::format("nested deeper than {} levels", Json::kMaxDepth)
                                                : Reason(result.Code());
                // The original text can be used even after patching, since patches change neither
                // length nor line feeds.
                Locate(text, result.Offset(), *error);
            }
            return Json();
        }
        // Adds the numbers Number could not convert to those patched here. Only the last Builder's
        // count is used, so restarts count nothing twice.
        outOfRange += builder.outOfRange;
        if (outOfRange > 0)
            Log::Warning("JSON reader: {} number(s) beyond the range of a double read as 0.0", outOfRange);
        if (error) *error = JsonError();
        return builder.TakeRoot();
    }
}

// The text "null" also parses to a null value, so a caller that must detect failure has to look at
// the error, not the result.
Json ParseJson(std::string_view text, std::string* error) {
    JsonError detail;
    Json value = ParseJson(text, &detail);
    if (error) *error = detail.Failed() ? detail.Text() : std::string();
    return value;
}

} // namespace core
