#pragma once
// A JSON value: null, bool, 64-bit signed or unsigned integer, double, text, array
// or object. Texts, arrays and objects live in counted nodes, so copying a Json
// copies a handle: a child taken from a parent stays valid and live while either
// one is changed, and changes through the child show in the parent. Clone() makes
// an independent deep copy. Objects keep their members in insertion order and
// find keys through a hash index once they grow past a handful of members.
//
// Reading a missing member or the wrong kind never fails: accessors return their
// default, and a null reads as an empty array or object. Mutating a null turns it
// into the container asked for; mutating any other wrong kind throws
// std::logic_error. The counts are not atomic: one thread at a time per tree.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace core {

struct JsonMember;
struct JsonNode;
struct JsonArrayNode;
struct JsonObjectNode;

class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Int, UInt, Double, String, Array, Object };

    Json() noexcept {}
    Json(std::nullptr_t) noexcept {}
    Json(bool value) noexcept
        : kind_(Kind::Bool) {
        bool_ = value;
    }
    template <std::signed_integral T>
    Json(T value) noexcept
        : kind_(Kind::Int) {
        int_ = value;
    }
    // Unsigned values that fit int64 are stored as Int, as the reader would give them.
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) Json(T value)
    noexcept {
        if (static_cast<uint64_t>(value) <= static_cast<uint64_t>(INT64_MAX)) {
            kind_ = Kind::Int;
            int_ = static_cast<int64_t>(value);
        } else {
            kind_ = Kind::UInt;
            uint_ = value;
        }
    }
    Json(double value) noexcept
        : kind_(Kind::Double) {
        double_ = value;
    }
    // Holds the double nearest the float's shortest decimal text, so 0.1f is written
    // as 0.1 and still reads back as exactly 0.1f.
    Json(float value) noexcept;
    Json(std::string_view text);
    Json(const std::string& text)
        : Json(std::string_view(text)) {}
    // A null pointer gives a null value, not an empty text.
    Json(const char* text)
        : Json(text ? Json(std::string_view(text)) : Json()) {}

    static Json NewArray(size_t reserve = 0);
    static Json NewObject(size_t reserve = 0);

    Json(const Json& other) noexcept;
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other) noexcept;
    Json& operator=(Json&& other) noexcept;
    ~Json();

    Kind GetKind() const noexcept { return kind_; }
    static const char* KindName(Kind kind);
    const char* KindName() const { return KindName(kind_); }

    bool IsNull() const noexcept { return kind_ == Kind::Null; }
    bool IsBool() const noexcept { return kind_ == Kind::Bool; }
    bool IsInt() const noexcept { return kind_ == Kind::Int; }
    bool IsUInt() const noexcept { return kind_ == Kind::UInt; }
    bool IsDouble() const noexcept { return kind_ == Kind::Double; }
    bool IsInteger() const noexcept { return kind_ == Kind::Int || kind_ == Kind::UInt; }
    bool IsNumber() const noexcept { return IsInteger() || kind_ == Kind::Double; }
    bool IsString() const noexcept { return kind_ == Kind::String; }
    bool IsArray() const noexcept { return kind_ == Kind::Array; }
    bool IsObject() const noexcept { return kind_ == Kind::Object; }

    // Typed reads. Integers convert only when the value fits; numbers of any kind
    // convert to double and float; nothing converts to or from bool and text.
    bool AsBool(bool fallback = false) const noexcept;
    int32_t AsInt(int32_t fallback = 0) const noexcept;
    int64_t AsInt64(int64_t fallback = 0) const noexcept;
    uint64_t AsUInt64(uint64_t fallback = 0) const noexcept;
    double AsDouble(double fallback = 0.0) const noexcept;
    float AsFloat(float fallback = 0.0f) const noexcept { return static_cast<float>(AsDouble(fallback)); }
    // The view lives as long as some Json holds this text.
    std::string_view AsString(std::string_view fallback = {}) const noexcept;

    // Members of an object or items of an array; 0 for every other kind.
    size_t Size() const noexcept;
    bool Empty() const noexcept { return Size() == 0; }
    // Empties an array or object in place (every handle to it sees the change).
    void Clear();

    // Arrays. Indexing out of range, or into something that is not an array, throws
    // IndexOutOfRange.
    std::span<Json> Items();
    std::span<const Json> Items() const;
    Json& At(size_t index);
    const Json& At(size_t index) const;
    Json& operator[](size_t index) { return At(index); }
    const Json& operator[](size_t index) const { return At(index); }
    Json& Push(Json value);
    Json& Insert(size_t index, Json value);
    void EraseAt(size_t index);
    void Reserve(size_t count);

    // Objects. The pointers and references stay valid until the object gains or
    // loses a member; hold a Json copy of a child to keep it longer.
    std::span<const JsonMember> Members() const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The member, or null when there is none.
    Json Get(std::string_view key) const;
    // Replaces the value of an existing key where it stands, or appends the key.
    Json& Set(std::string_view key, Json value);
    bool Erase(std::string_view key);

    Json Clone() const;
    // True when both are handles to the same text, array or object node.
    bool SameNode(const Json& other) const noexcept {
        return kind_ >= Kind::String && kind_ == other.kind_ && node_ == other.node_;
    }
    // Deep comparison of kinds and values; object members compare regardless of order.
    friend bool operator==(const Json& a, const Json& b);

    // Deepest nesting the reader accepts, and the writer and Clone follow.
    static constexpr int kMaxDepth = 512;

private:
    void Retain() const noexcept;
    void Drop() noexcept;
    JsonArrayNode* ArrayForWrite(const char* what);
    JsonObjectNode* ObjectForWrite(const char* what);
    Json CloneAt(int depth) const;

    Kind kind_ = Kind::Null;
    union {
        int64_t int_ = 0;
        bool bool_;
        uint64_t uint_;
        double double_;
        JsonNode* node_;
    };
};

struct JsonMember {
    std::string key;
    Json value;
};

} // namespace core
