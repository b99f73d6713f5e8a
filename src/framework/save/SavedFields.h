#pragma once
// Checked reads of a saved document. A save holds only what the game wrote, so a
// value of another type, or outside the range the game can hold, is damage: it
// throws SavedDataError naming the key and what was found, and the owner of the
// document reads its backup instead. A missing key takes its default, unless the
// object holds the same name with one bit changed, which is what one flipped bit
// does to a name: that is damage too.
// When no copy of a document reads whole, it is read again under a Rescue: then a
// damaged value costs only itself. It is told to the rescue and takes its default,
// and the rest of its section is kept.
#include "core/json/Json.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Nimbra::DataProcess {

class SavedDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Saved {

// While one lives, the getters below tell it of damage and give the default in
// place of throwing. Rescues nest; the innermost hears.
class Rescue {
public:
    explicit Rescue(std::function<void(const std::string& problem)> onDamage);
    ~Rescue();
    Rescue(const Rescue&) = delete;
    Rescue& operator=(const Rescue&) = delete;
    // The rescue in force, or null.
    static Rescue* Current();
    void Damaged(const std::string& problem) const { onDamage_(problem); }
    bool Rescues() const { return static_cast<bool>(onDamage_); }

private:
    std::function<void(const std::string&)> onDamage_;
    Rescue* outer_;
};

// Within a rescue, a list entry that stands or falls whole (one whose identity is a
// saved number): its damage throws again, so the reader drops the entry rather than
// fill it with defaults.
class NoRescue : public Rescue {
public:
    NoRescue()
        : Rescue(nullptr) {}
};

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();

// The member under the key, or null when there is none; throws when the key is
// missing and a damaged copy of its name is there.
const core::Json* Find(const core::Json& map, std::string_view key);
// The member of the object whose name differs from the key in exactly one bit.
const std::string* DamagedName(const core::Json& map, std::string_view key);

// A whole number from min to max; `missing` when the key is absent.
int32_t Int(const core::Json& map, std::string_view key, int32_t min, int32_t max, int32_t missing = 0);
// Any 32-bit whole number; `missing` when the key is absent.
int32_t AnyInt(const core::Json& map, std::string_view key, int32_t missing = 0);
int64_t Int64(const core::Json& map, std::string_view key, int64_t min, int64_t max, int64_t missing = 0);
// A value already found (an entry of a list) as a whole number from min to max;
// `name` is how a message calls it.
int32_t Whole(const core::Json& value, std::string_view name, int32_t min, int32_t max);
// A text; none when the key is absent.
std::optional<std::string> Text(const core::Json& map, std::string_view key);
// An object; an empty one when the key is absent.
core::Json Object(const core::Json& map, std::string_view key);
// An array; an empty one when the key is absent.
core::Json Array(const core::Json& map, std::string_view key);

// How a found value reads in a message: the text "lots", the number 1e+308, an object.
std::string Describe(const core::Json& value);
[[noreturn]] void Fail(std::string_view key, const core::Json& found, std::string_view wanted);

} // namespace Saved
} // namespace Nimbra::DataProcess
