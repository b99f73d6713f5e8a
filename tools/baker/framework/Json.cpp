/*
 * Parses JSON text into a tree of Json values and gives typed access to them. JsonParser walks the
 * text once: Value looks at the next character and hands over to Object, Array, StringText or
 * NumberValue, and the first two call Value again for their contents. The methods share one read
 * position, which Next alone advances, so the line and column counts stay in step with it. Each
 * value is given its path and start position as it is parsed, and the typed reads use these to
 * report a value of the wrong kind long after parsing.
 */
#include "baker/framework/Json.h"

#include "baker/framework/BakeError.h"
#include "core/text/Utf8.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace bake {

// Recursive descent over the text, counting lines and columns as it goes.
class JsonParser {
public:
    // The text is only borrowed while parsing, but the file name is copied once and shared by the
    // values, which may outlive the parser.
    JsonParser(std::string_view text, const std::string& file)
        : text_(text)
        , file_(std::make_shared<const std::string>(file)) {}

    Json Document() {
        SkipSpace();
        Json root = Value("");
        SkipSpace();
        if (at_ < text_.size()) Fail("text after the end of the document");
        return root;
    }

private:
    std::string_view text_;
    std::shared_ptr<const std::string> file_;
    size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
    int depth_ = 0;

    // Bounds the recursion, since every nested object or array uses more of the call stack.
    static constexpr int kMaxDepth = 200;

    [[noreturn]] void Fail(const std::string& message) const {
        throw BakeError(*file_, LineColumn(line_, column_), message);
    }

    // Gives a zero character at the end, which matches no token, so callers can test it without a
    // bounds check.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    char Next() {
        if (at_ >= text_.size()) Fail("unexpected end of the document");
        char c = text_[at_++];
        // Columns count characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are passed
        // over, so "é", two bytes long, moves the column by one.
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column_;
        }
        return c;
    }

    void SkipSpace() {
        while (at_ < text_.size() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            Next();
    }

    void Expect(char c) {
        if (Peek() != c) Fail(fmt::format("expected '{}'", c));
        Next();
    }

    Json Value(const std::string& path) {
        Json value;
        value.file_ = file_;
        // The root is shown as "(root)", but its children are built from the empty path, so a
        // field is called "layers" and not "(root).layers".
        value.path_ = path.empty() ? "(root)" : path;
        // Taken before anything is consumed, so the position is that of the value's first
        // character.
        value.line_ = line_;
        value.column_ = column_;
        char c = Peek();
        if (c == '{') {
            Object(value, path);
        } else if (c == '[') {
            Array(value, path);
        } else if (c == '"') {
            value.kind_ = Json::Kind::String;
            value.string_ = StringText();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value.kind_ = Json::Kind::Number;
            value.number_ = NumberValue();
        } else if (Word("true")) {
            value.kind_ = Json::Kind::Bool;
            value.bool_ = true;
        } else if (Word("false")) {
            value.kind_ = Json::Kind::Bool;
        } else if (Word("null")) {
            value.kind_ = Json::Kind::Null;
        } else {
            Fail(at_ >= text_.size() ? "unexpected end of the document" : "expected a value");
        }
        return value;
    }

    // Consumes the word on a full match and nothing otherwise, so Value can try one word after
    // another.
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        for (size_t i = 0; i < word.size(); ++i)
            Next();
        return true;
    }

    // Each successful Enter is paired with a decrement on both ways out of Object and Array, so
    // depth_ counts open levels and not containers seen so far. Level 200 is accepted and 201
    // fails.
    void Enter() {
        if (++depth_ > kMaxDepth) Fail("nested too deeply");
    }

    void Object(Json& value, const std::string& path) {
        Enter();
        value.kind_ = Json::Kind::Object;
        Next();
        SkipSpace();
        if (Peek() == '}') {
            Next();
            --depth_;
            return;
        }
        for (;;) {
            SkipSpace();
            if (Peek() != '"') Fail("expected a field name in quotes");
            // Kept so that a repeated field is reported at its name, not at the text after it.
            int line = line_, column = column_;
            std::string key = StringText();
            for (const auto& member : value.members_) {
                if (member.first == key)
                    throw BakeError(*file_, LineColumn(line, column), "field '" + key + "' twice");
            }
            SkipSpace();
            Expect(':');
            SkipSpace();
            // Inside "layers[2]" the field "pitch" gets the path "layers[2].pitch". The path must
            // be built before key is moved away below.
            Json item = Value(path.empty() ? key : path + "." + key);
            value.members_.emplace_back(std::move(key), std::move(item));
            SkipSpace();
            // After a comma the loop insists on another quoted name, which is how a trailing comma
            // is refused.
            if (Peek() == ',') {
                Next();
                continue;
            }
            Expect('}');
            break;
        }
        --depth_;
    }

    void Array(Json& value, const std::string& path) {
        Enter();
        value.kind_ = Json::Kind::Array;
        Next();
        SkipSpace();
        if (Peek() == ']') {
            Next();
            --depth_;
            return;
        }
        for (;;) {
            SkipSpace();
            // The size before the insertion is the index of the new item, so the third item of
            // "layers" becomes "layers[2]".
            value.items_.push_back(Value(fmt::format("{}[{}]", path, value.items_.size())));
            SkipSpace();
            if (Peek() == ',') {
                Next();
                continue;
            }
            Expect(']');
            break;
        }
        --depth_;
    }

    // Steps over the number first, requiring digits after a point or an exponent, then converts
    // the whole span at once. "-1.5e3" gives -1500, "1." fails for want of a digit and "1e999" is
    // out of range.
    double NumberValue() {
        size_t start = at_;
        if (Peek() == '-') Next();
        auto digits = [&] {
            size_t from = at_;
            while (Peek() >= '0' && Peek() <= '9')
                Next();
            if (at_ == from) Fail("expected a digit");
        };
        digits();
        if (Peek() == '.') {
            Next();
            digits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            Next();
            if (Peek() == '+' || Peek() == '-') Next();
            digits();
        }
        double number = 0.0;
        auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, number);
        if (error != std::errc() || !std::isfinite(number)) Fail("number out of range");
        return number;
    }

    // Each digit shifts the earlier ones up by four bits, so "00E9" gives 0xE9.
    unsigned Hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = Next();
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= unsigned(c - 'A' + 10);
            else
                Fail("bad \\u escape");
        }
        return code;
    }

    std::string StringText() {
        // Skips the opening quote, which the callers have already seen.
        Next();
        std::string out;
        for (;;) {
            // Next fails at the end of the text, so a string that is never closed cannot loop
            // forever.
            char c = Next();
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            char e = Next();
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = Hex4();
                // Characters above 0xFFFF are written as two escapes, and a high half must be
                // followed at once by a low one. For D83D and DE00 the sum is 0x10000 + 0xF400 +
                // 0x200 = 0x1F600.
                if (code >= 0xD800 && code < 0xDC00) {
                    Expect('\\');
                    Expect('u');
                    unsigned low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail("unpaired surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                core::AppendUtf8(out, static_cast<char32_t>(code));
                break;
            }
            default:
                Fail("bad escape in a string");
            }
        }
        return out;
    }
};

Json Json::Parse(std::string_view text, const std::string& file) { return JsonParser(text, file).Document(); }

const char* KindName(Json::Kind kind) {
    switch (kind) {
    case Json::Kind::Null:
        return "null";
    case Json::Kind::Bool:
        return "a true or false";
    case Json::Kind::Number:
        return "a number";
    case Json::Kind::String:
        return "a string";
    case Json::Kind::Array:
        return "an array";
    case Json::Kind::Object:
        return "an object";
    }
    return "?";
}

std::string Json::Place() const { return fmt::format("{} ({}:{})", path_, line_, column_); }

// A Json that did not come from the parser has no file name, so "?" stands in for it.
void Json::Fail(const std::string& message) const {
    throw BakeError(file_ ? *file_ : std::string("?"), Place(), message);
}

double Json::Number() const {
    if (kind_ != Kind::Number) Fail(fmt::format("expected a number, found {}", KindName(kind_)));
    return number_;
}

int Json::Integer() const {
    double n = Number();
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined. 2.0 passes as 2, while 2.5 fails.
    if (n != std::floor(n) || n < -2147483648.0 || n > 2147483647.0) Fail("expected a whole number");
    return int(n);
}

bool Json::Bool() const {
    if (kind_ != Kind::Bool) Fail(fmt::format("expected true or false, found {}", KindName(kind_)));
    return bool_;
}

const std::string& Json::String() const {
    if (kind_ != Kind::String) Fail(fmt::format("expected a string, found {}", KindName(kind_)));
    return string_;
}

const std::vector<Json>& Json::Items() const {
    if (kind_ != Kind::Array) Fail(fmt::format("expected an array, found {}", KindName(kind_)));
    return items_;
}

const std::vector<Json::Member>& Json::Members() const {
    if (kind_ != Kind::Object) Fail(fmt::format("expected an object, found {}", KindName(kind_)));
    return members_;
}

// Fails on anything but an object, through Members. A missing field gives nullptr, whereas a field
// set to null gives a pointer to a Null value. The pointer refers into this object and must not
// outlive it.
const Json* Json::Find(std::string_view key) const {
    for (const auto& member : Members()) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

} // namespace bake
