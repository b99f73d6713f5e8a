/*
 * Reads typed values out of a saved JSON object and turns anything unexpected into SavedDataError.
 * A getter looks its key up with Find, checks the kind or range, and calls Fail on a mismatch.
 * OrRescued wraps that read: with a listening Rescue in force it reports the damage and returns
 * the default, otherwise the error goes on to the caller. The rescue in force is a single static
 * pointer, which each Rescue sets on construction and puts back on destruction.
 */
#include "framework/save/SavedFields.h"

#include "core/json/JsonWriter.h"
#include "core/text/NumberText.h"

#include <bit>
#include <fmt/format.h>

namespace Nimbra::DataProcess::Saved {

namespace {
// One pointer shared by the whole process, with no lock: rescues and getters must stay on one
// thread.
Rescue*& CurrentRescue() {
    static Rescue* current = nullptr;
    return current;
}

// Under a rescue, the damage is told and the getter gives its default.
bool Rescued(const SavedDataError& damage) {
    // Only the innermost rescue is asked. A NoRescue has an empty callback, so it answers false
    // here and hides the outer rescue, and the damage is thrown.
    if (Rescue* rescue = Rescue::Current(); rescue && rescue->Rescues()) {
        rescue->Damaged(damage.what());
        return true;
    }
    return false;
}
} // namespace

Rescue::Rescue(std::function<void(const std::string&)> onDamage)
    : onDamage_(std::move(onDamage))
    , outer_(CurrentRescue()) {
    CurrentRescue() = this;
}

// Puts back the rescue that was in force before, so rescues must end in the reverse order of their
// making, as scoped locals do.
Rescue::~Rescue() { CurrentRescue() = outer_; }

Rescue* Rescue::Current() { return CurrentRescue(); }

const std::string* DamagedName(const core::Json& map, std::string_view key) {
    for (const core::JsonMember& member : map.Members()) {
        // A flipped bit never changes the length, so names of another length are passed over.
        if (member.key.size() != key.size()) continue;
        // Exactly one bit apart: names the game writes side by side ("ttr" and "ftr",
        // "uid" and "iid") differ in more, so one never reads as the other damaged.
        int bits = 0;
        // For the key "ttr", a member "ttz" differs by 0x72 ^ 0x7A = 0x08, one bit, and is taken
        // as damaged. The cast to uint8_t drops the sign extension of a negative char, which would
        // add 24 false bits. Counting stops at two, where the name is already ruled out.
        for (size_t i = 0; i < key.size() && bits < 2; ++i)
            bits += std::popcount(static_cast<unsigned>(static_cast<uint8_t>(member.key[i] ^ key[i])));
        if (bits == 1) return &member.key;
    }
    return nullptr;
}

const core::Json* Find(const core::Json& map, std::string_view key) {
    if (!map.IsObject()) return nullptr;
    // An exact match wins, so a near name beside an intact key is not looked at.
    if (const core::Json* value = map.Find(key)) return value;
    if (const std::string* damaged = DamagedName(map, key)) {
        const SavedDataError damage(
            fmt::format("'{}' is missing and '{}' stands in its place", key, *damaged));
        // When rescued, the damage has been told here and null makes the getter use its default,
        // so it is not told twice.
        if (!Rescued(damage)) throw damage;
    }
    return nullptr;
}

std::string Describe(const core::Json& value) {
    switch (value.GetKind()) {
    case core::Json::Kind::Null:
        return "null";
    case core::Json::Kind::Bool:
        return value.AsBool() ? "true" : "false";
    case core::Json::Kind::Int:
        return "the number " + core::IntToText(value.AsInt64());
    case core::Json::Kind::UInt:
        return "the number " + core::UIntToText(value.AsUInt64());
    case core::Json::Kind::Double:
        return "the number " + core::DoubleToText(value.AsDouble());
    case core::Json::Kind::String:
        // Written as JSON, so quotes and control characters inside the text stay escaped in the
        // message.
        return "the text " + core::WriteJson(value);
    case core::Json::Kind::Array:
        return "an array";
    case core::Json::Kind::Object:
        return "an object";
    }
    return "a value";
}

void Fail(std::string_view key, const core::Json& found, std::string_view wanted) {
    throw SavedDataError(fmt::format("'{}' is {}, not {}", key, Describe(found), wanted));
}

namespace {
int64_t Checked(const core::Json& value, std::string_view name, int64_t min, int64_t max) {
    // An unsigned value above INT64_MAX is refused before AsInt64 is called on it. Both ends of
    // the range are allowed.
    const bool fits = value.IsInt() || (value.IsUInt() && value.AsUInt64() <= uint64_t(INT64_MAX));
    if (!fits || value.AsInt64() < min || value.AsInt64() > max)
        Fail(name, value, fmt::format("a whole number from {} to {}", min, max));
    return value.AsInt64();
}
} // namespace

// A getter's read, or its default when a rescue takes the damage.
template <class T, class Read>
T OrRescued(T missing, Read read) {
    // Asked for 0 to 99 with a default of 0, a stored 150 fails in Checked; under a rescue it is
    // reported and 0 comes back. Other exception types pass through untouched.
    try {
        return read();
    } catch (const SavedDataError& damage) {
        if (!Rescued(damage)) throw;
        return missing;
    }
}

// The default is not held to the range, so a caller may pass -1 with 0 to 99 to recognise an
// absent key.
int64_t Int64(const core::Json& map, std::string_view key, int64_t min, int64_t max, int64_t missing) {
    return OrRescued(missing, [&] {
        const core::Json* value = Find(map, key);
        return value ? Checked(*value, key, min, max) : missing;
    });
}

// Not wrapped in OrRescued: a bad list entry throws even under a rescue, as there is no default to
// give it.
int32_t Whole(const core::Json& value, std::string_view name, int32_t min, int32_t max) {
    return static_cast<int32_t>(Checked(value, name, min, max));
}

std::optional<std::string> Text(const core::Json& map, std::string_view key) {
    return OrRescued(std::optional<std::string>(), [&]() -> std::optional<std::string> {
        const core::Json* value = Find(map, key);
        // Absent gives nullopt, which stays distinct from a stored empty text.
        if (!value) return std::nullopt;
        if (!value->IsString()) Fail(key, *value, "a text");
        return std::string(value->AsString());
    });
}

int32_t Int(const core::Json& map, std::string_view key, int32_t min, int32_t max, int32_t missing) {
    return static_cast<int32_t>(Int64(map, key, min, max, missing));
}

int32_t AnyInt(const core::Json& map, std::string_view key, int32_t missing) {
    return Int(map, key, kMinInt, kMaxInt, missing);
}

core::Json Object(const core::Json& map, std::string_view key) {
    return OrRescued(core::Json::NewObject(), [&] {
        const core::Json* value = Find(map, key);
        if (!value) return core::Json::NewObject();
        if (!value->IsObject()) Fail(key, *value, "an object");
        return *value;
    });
}

core::Json Array(const core::Json& map, std::string_view key) {
    return OrRescued(core::Json::NewArray(), [&] {
        const core::Json* value = Find(map, key);
        if (!value) return core::Json::NewArray();
        if (!value->IsArray()) Fail(key, *value, "an array");
        return *value;
    });
}

} // namespace Nimbra::DataProcess::Saved
