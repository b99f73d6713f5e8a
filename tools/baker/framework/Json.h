#pragma once
// A JSON document as the baker reads content: every value remembers its file, its path
// from the root ("layers[2].pitch") and where it starts, so that any fault found later,
// however deep, is reported at its place.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    // Strict JSON (no comments, no trailing commas); a syntax fault throws a BakeError at line:column.
    static Json Parse(std::string_view text, const std::string& file);

    Kind GetKind() const { return kind_; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Typed reads; a value of another kind fails at its place.
    double Number() const;
    int Integer() const;
    bool Bool() const;
    const std::string& String() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    const Json* Find(std::string_view key) const;

    const std::string& File() const { return *file_; }
    const std::string& Path() const { return path_; }
    int Line() const { return line_; }
    int Column() const { return column_; }
    // "path (line:column)", for messages.
    std::string Place() const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    friend class JsonParser;
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0.0;
    std::string string_;
    std::vector<Json> items_;
    std::vector<Member> members_;
    std::shared_ptr<const std::string> file_;
    std::string path_;
    int line_ = 0;
    int column_ = 0;
};

const char* KindName(Json::Kind kind);

} // namespace bake
