/*
 * Implements a JSON value as a kind and a small payload: null, bools and numbers sit inline, while
 * texts, arrays and objects live in a reference-counted node. Copying a Json shares its node, so a
 * change to an array or object shows in all copies until Clone separates them. Readers return a
 * fallback or nothing for the wrong kind; writers turn Null into the container they need and throw
 * on other kinds.
 */
#include "core/json/Json.h"

#include "core/Errors.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace core {

// A new node counts its creator as the first owner, so the code that stores it must not call
// Retain. There is no virtual destructor: a node has to be freed as its exact type.
struct JsonNode {
    int32_t refs = 1;
};

// One allocation holds the count and the bytes.
struct JsonStringNode : JsonNode {
    size_t size = 0;

    static JsonStringNode* Make(std::string_view text) {
        // The bytes follow the header directly, with no terminating zero, so the text must be read
        // by its size.
        void* memory = ::operator new(sizeof(JsonStringNode) + text.size());
        auto* node = ::new (memory) JsonStringNode;
        node->size = text.size();
        if (!text.empty()) std::memcpy(node->Bytes(), text.data(), text.size());
        return node;
    }
    // Undoes Make by hand, since the memory came from a plain operator new larger than the type; a
    // delete expression would not match it.
    static void Free(JsonStringNode* node) {
        node->~JsonStringNode();
        ::operator delete(node);
    }
    char* Bytes() { return reinterpret_cast<char*>(this + 1); }
    std::string_view Text() { return {Bytes(), size}; }
};

struct JsonArrayNode : JsonNode {
    std::vector<Json> items;
};

// Members in insertion order; past kIndexFrom members a table of slots (index + 1,
// 0 for empty, open addressing) finds keys without a scan. Erasing drops the table
// and the next look-up rebuilds it.
struct JsonObjectNode : JsonNode {
    static constexpr size_t kIndexFrom = 12;
    std::vector<JsonMember> members;
    std::vector<uint32_t> slots;

    static size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }

    // Needs a power-of-two table for the mask and at least one empty slot, or the probe would not
    // end. It does not look for an equal key.
    void Place(uint32_t index) {
        size_t mask = slots.size() - 1;
        size_t at = Hash(members[index].key) & mask;
        while (slots[at] != 0)
            at = (at + 1) & mask;
        slots[at] = index + 1;
    }

    void Rebuild() {
        size_t size = 32;
        // Keeps the table at most half full, so probes stay short and meet an empty slot: 16
        // members fit 32 slots, 17 need 64.
        while (size < members.size() * 2)
            size *= 2;
        slots.assign(size, 0);
        for (uint32_t i = 0; i < members.size(); ++i)
            Place(i);
    }

    ptrdiff_t IndexOf(std::string_view key) {
        if (members.size() < kIndexFrom) {
            for (size_t i = 0; i < members.size(); ++i)
                if (members[i].key == key) return static_cast<ptrdiff_t>(i);
            return -1;
        }
        // The table is built on the first look-up that needs it, so even a Find on a const Json
        // can write to the node.
        if (slots.empty()) Rebuild();
        size_t mask = slots.size() - 1;
        for (size_t at = Hash(key) & mask; slots[at] != 0; at = (at + 1) & mask) {
            uint32_t index = slots[at] - 1;
            if (members[index].key == key) return index;
        }
        return -1;
    }

    // Does not check for the key, so callers must know that it is new. The returned reference
    // holds until the members next grow or shift.
    Json& Append(std::string_view key, Json&& value) {
        members.push_back(JsonMember{std::string(key), std::move(value)});
        if (!slots.empty()) {
            // The 17th member makes 34 > 32 and rebuilds at 64 slots; before that, only the new
            // index is placed. An absent table is left for IndexOf to build.
            if (members.size() * 2 > slots.size())
                Rebuild();
            else
                Place(static_cast<uint32_t>(members.size() - 1));
        }
        return members.back().value;
    }
};

namespace {

[[noreturn]] void ThrowWrongKind(const char* what, const Json& value) {
    throw std::logic_error(fmt::format("Json: {} on a {}", what, value.KindName()));
}

} // namespace

Json::Json(std::string_view text)
    : kind_(Kind::String) {
    node_ = JsonStringNode::Make(text);
}

Json::Json(float value) noexcept
    : kind_(Kind::Double) {
    char text[32];
    // Goes through the shortest text that identifies the float, so 0.1f becomes the double 0.1 and
    // not 0.10000000149011612. Infinities and NaN keep the plain cast.
    auto written = std::to_chars(text, text + sizeof text, value);
    double_ = static_cast<double>(value);
    if (written.ec == std::errc() && std::isfinite(value)) std::from_chars(text, written.ptr, double_);
}

Json Json::NewArray(size_t reserve) {
    Json json;
    auto* node = new JsonArrayNode;
    node->items.reserve(reserve);
    json.kind_ = Kind::Array;
    json.node_ = node;
    return json;
}

Json Json::NewObject(size_t reserve) {
    Json json;
    auto* node = new JsonObjectNode;
    node->members.reserve(reserve);
    json.kind_ = Kind::Object;
    json.node_ = node;
    return json;
}

Json::Json(const Json& other) noexcept
    : kind_(other.kind_) {
    // The payload members share storage, so copying int_ carries a number or a node pointer alike;
    // Retain then counts the new owner if there is a node.
    int_ = other.int_;
    Retain();
}

Json::Json(Json&& other) noexcept
    : kind_(other.kind_) {
    int_ = other.int_;
    // The node's count is unchanged because ownership moves; other must become Null or its
    // destructor would drop the same node.
    other.kind_ = Kind::Null;
    other.int_ = 0;
}

Json& Json::operator=(const Json& other) noexcept {
    if (this != &other) {
        other.Retain();
        Drop();
        kind_ = other.kind_;
        int_ = other.int_;
    }
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    if (this != &other) {
        Drop();
        kind_ = std::exchange(other.kind_, Kind::Null);
        int_ = std::exchange(other.int_, 0);
    }
    return *this;
}

Json::~Json() { Drop(); }

void Json::Retain() const noexcept {
    // Relies on the enum placing String, Array and Object after all inline kinds; a new inline
    // kind has to go before String.
    if (kind_ >= Kind::String) ++node_->refs;
}

void Json::Drop() noexcept {
    // When other owners remain, kind_ and node_ are left as they were, so the caller must
    // overwrite them or be destroying this value.
    if (kind_ < Kind::String || --node_->refs > 0) return;
    switch (kind_) {
    case Kind::String:
        JsonStringNode::Free(static_cast<JsonStringNode*>(node_));
        break;
    case Kind::Array:
        delete static_cast<JsonArrayNode*>(node_);
        break;
    case Kind::Object:
        delete static_cast<JsonObjectNode*>(node_);
        break;
    default:
        break;
    }
    kind_ = Kind::Null;
    int_ = 0;
}

const char* Json::KindName(Kind kind) {
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "bool";
    case Kind::Int:
        return "integer";
    case Kind::UInt:
        return "unsigned integer";
    case Kind::Double:
        return "number";
    case Kind::String:
        return "text";
    case Kind::Array:
        return "array";
    case Kind::Object:
        return "object";
    }
    return "?";
}

bool Json::AsBool(bool fallback) const noexcept { return kind_ == Kind::Bool ? bool_ : fallback; }

int32_t Json::AsInt(int32_t fallback) const noexcept {
    // Nothing is truncated or rounded: 3000000000 gives the fallback, and so does a Double such as
    // 3.0. UInt needs no test, as its values lie above the int64 range.
    if (kind_ == Kind::Int && int_ >= INT32_MIN && int_ <= INT32_MAX) return static_cast<int32_t>(int_);
    return fallback;
}

int64_t Json::AsInt64(int64_t fallback) const noexcept {
    if (kind_ == Kind::Int) return int_;
    if (kind_ == Kind::UInt && uint_ <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(uint_);
    return fallback;
}

uint64_t Json::AsUInt64(uint64_t fallback) const noexcept {
    if (kind_ == Kind::UInt) return uint_;
    if (kind_ == Kind::Int && int_ >= 0) return static_cast<uint64_t>(int_);
    return fallback;
}

double Json::AsDouble(double fallback) const noexcept {
    switch (kind_) {
    case Kind::Double:
        return double_;
    case Kind::Int:
        return static_cast<double>(int_);
    case Kind::UInt:
        return static_cast<double>(uint_);
    default:
        return fallback;
    }
}

// The view points into the node, so it lasts only as long as some Json still holds that text.
std::string_view Json::AsString(std::string_view fallback) const noexcept {
    return kind_ == Kind::String ? static_cast<JsonStringNode*>(node_)->Text() : fallback;
}

size_t Json::Size() const noexcept {
    if (kind_ == Kind::Array) return static_cast<JsonArrayNode*>(node_)->items.size();
    if (kind_ == Kind::Object) return static_cast<JsonObjectNode*>(node_)->members.size();
    return 0;
}

void Json::Clear() {
    if (kind_ == Kind::Array) {
        static_cast<JsonArrayNode*>(node_)->items.clear();
    } else if (kind_ == Kind::Object) {
        auto* node = static_cast<JsonObjectNode*>(node_);
        node->members.clear();
        // The table must go with the members: old slots would point past the end of the emptied
        // vector.
        node->slots.clear();
    } else if (kind_ != Kind::Null) {
        ThrowWrongKind("Clear", *this);
    }
}

JsonArrayNode* Json::ArrayForWrite(const char* what) {
    // Null has no node to share, so only this value becomes an array; copies taken while it was
    // Null stay Null.
    if (kind_ == Kind::Null) *this = NewArray();
    if (kind_ != Kind::Array) ThrowWrongKind(what, *this);
    return static_cast<JsonArrayNode*>(node_);
}

JsonObjectNode* Json::ObjectForWrite(const char* what) {
    if (kind_ == Kind::Null) *this = NewObject();
    if (kind_ != Kind::Object) ThrowWrongKind(what, *this);
    return static_cast<JsonObjectNode*>(node_);
}

std::span<Json> Json::Items() {
    if (kind_ != Kind::Array) return {};
    return static_cast<JsonArrayNode*>(node_)->items;
}

std::span<const Json> Json::Items() const {
    if (kind_ != Kind::Array) return {};
    return static_cast<const JsonArrayNode*>(node_)->items;
}

Json& Json::At(size_t index) {
    std::span<Json> items = Items();
    // Items is empty for any kind but Array, so indexing a non-array also ends here, with a size
    // of 0.
    if (index >= items.size()) ThrowIndexOutOfRange(index, items.size());
    return items[index];
}

const Json& Json::At(size_t index) const {
    std::span<const Json> items = Items();
    if (index >= items.size()) ThrowIndexOutOfRange(index, items.size());
    return items[index];
}

Json& Json::Push(Json value) {
    auto& items = ArrayForWrite("Push")->items;
    items.push_back(std::move(value));
    return items.back();
}

Json& Json::Insert(size_t index, Json value) {
    auto& items = ArrayForWrite("Insert")->items;
    // An index equal to the size is allowed and appends.
    if (index > items.size()) ThrowIndexOutOfRange(index, items.size());
    return *items.insert(items.begin() + static_cast<ptrdiff_t>(index), std::move(value));
}

void Json::EraseAt(size_t index) {
    auto& items = ArrayForWrite("EraseAt")->items;
    if (index >= items.size()) ThrowIndexOutOfRange(index, items.size());
    items.erase(items.begin() + static_cast<ptrdiff_t>(index));
}

// On Null this makes an array, so a value meant to be an object should start from NewObject with a
// reserve.
void Json::Reserve(size_t count) {
    if (kind_ == Kind::Object)
        static_cast<JsonObjectNode*>(node_)->members.reserve(count);
    else
        ArrayForWrite("Reserve")->items.reserve(count);
}

std::span<const JsonMember> Json::Members() const {
    if (kind_ != Kind::Object) return {};
    return static_cast<const JsonObjectNode*>(node_)->members;
}

const Json* Json::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    auto* node = static_cast<JsonObjectNode*>(node_);
    ptrdiff_t index = node->IndexOf(key);
    return index < 0 ? nullptr : &node->members[static_cast<size_t>(index)].value;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// A missing key and a stored null both give Null; use Find to tell them apart. A container
// returned here still shares its node with the member.
Json Json::Get(std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : Json();
}

Json& Json::Set(std::string_view key, Json value) {
    JsonObjectNode* node = ObjectForWrite("Set");
    ptrdiff_t index = node->IndexOf(key);
    // Replacing a value keeps the member's place in the order; only a new key goes to the end.
    if (index >= 0) {
        Json& slot = node->members[static_cast<size_t>(index)].value;
        slot = std::move(value);
        return slot;
    }
    return node->Append(key, std::move(value));
}

bool Json::Erase(std::string_view key) {
    if (kind_ != Kind::Object) return false;
    auto* node = static_cast<JsonObjectNode*>(node_);
    ptrdiff_t index = node->IndexOf(key);
    if (index < 0) return false;
    node->members.erase(node->members.begin() + index);
    // Every later member moved down by one, so the indexes in the slots are stale.
    node->slots.clear();
    return true;
}

Json Json::Clone() const { return CloneAt(0); }

// Copies arrays and objects at every level. The depth starts at 0 and the limit itself is still
// allowed; the check also stops a container that holds itself from recursing without end.
Json Json::CloneAt(int depth) const {
    if (depth > kMaxDepth) throw std::logic_error("Json: Clone of a value nested too deep (a cycle?)");
    if (kind_ == Kind::Array) {
        const auto& items = static_cast<const JsonArrayNode*>(node_)->items;
        Json copy = NewArray(items.size());
        auto& to = static_cast<JsonArrayNode*>(copy.node_)->items;
        for (const Json& item : items)
            to.push_back(item.CloneAt(depth + 1));
        return copy;
    }
    if (kind_ == Kind::Object) {
        const auto& members = static_cast<const JsonObjectNode*>(node_)->members;
        Json copy = NewObject(members.size());
        auto* to = static_cast<JsonObjectNode*>(copy.node_);
        // The source keys are already unique, so Append can skip the look-up that Set would make.
        for (const JsonMember& member : members)
            to->Append(member.key, member.value.CloneAt(depth + 1));
        return copy;
    }
    // Texts are never changed in place, so sharing their node is a copy.
    return *this;
}

// Kinds must match first, so the Int 1 and the Double 1.0 are not equal.
bool operator==(const Json& a, const Json& b) {
    using Kind = Json::Kind;
    // Integers that fit int64 are always Int, so Int and UInt never hold the same value.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
    case Kind::Null:
        return true;
    case Kind::Int:
    case Kind::UInt:
        return a.int_ == b.int_;
    case Kind::Bool:
        return a.bool_ == b.bool_;
    case Kind::Double:
        return a.double_ == b.double_;
    case Kind::String:
        return a.AsString() == b.AsString();
    case Kind::Array: {
        if (a.node_ == b.node_) return true;
        auto x = a.Items(), y = b.Items();
        // The four-iterator form also compares lengths, so a shorter array does not equal a longer
        // one that begins with it.
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    }
    case Kind::Object: {
        if (a.node_ == b.node_) return true;
        if (a.Size() != b.Size()) return false;
        // Member order does not matter. With equal sizes and unique keys, finding each member of a
        // in b is enough; no second pass is needed.
        for (const JsonMember& member : a.Members()) {
            const Json* other = b.Find(member.key);
            if (!other || !(*other == member.value)) return false;
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace core
