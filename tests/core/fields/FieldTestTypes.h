/*
 * Supplies the objects that the field tests load, save, copy and address by path. Each kFields
 * table pairs a text name with a member pointer, and the order of the entries is the order in
 * which saved JSON lists them. Ship puts its own entries after those of Body and nests Weapon and
 * Point, whose tables are used in turn.
 */
#pragma once
// Records and objects shared by the field table tests: one of each field kind.
#include "core/Math.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "core/fields/EnumTable.h"
#include "core/fields/Field.h"
#include "core/json/Json.h"
#include "core/math/Color.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fields_test {

enum class WeaponKind { Gun, Laser, Rocket };

// The argument only picks the overload by its type and its value is ignored. The table is built on
// the first call and shared afterwards.
inline const core::EnumTable<WeaponKind>& EnumNames(WeaponKind) {
    static const core::EnumTable<WeaponKind> table{
        "weapon kind",
        {{WeaponKind::Gun, "gun"}, {WeaponKind::Laser, "laser"}, {WeaponKind::Rocket, "rocket"}}};
    return table;
}

struct Weapon {
    WeaponKind kind = WeaponKind::Gun;
    float damage = 1.0f;
    int count = 1;
    // The quoted names are the keys in the JSON, so changing one breaks the test texts even if the
    // member keeps its name.
    static constexpr auto kFields =
        core::Fields(core::Field("kind", &Weapon::kind), core::Field("damage", &Weapon::damage),
                     core::Field("count", &Weapon::count));
};

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    static constexpr auto kFields = core::Fields(core::Field("x", &Point::x), core::Field("y", &Point::y));
};

// Has no field table: tests refer to an asset by name and do not load its contents.
class Asset : public core::Object {
public:
    explicit Asset(std::string n)
        : name(std::move(n)) {}
    std::string name;
};

class Body : public core::Object {
public:
    std::string name;
    float speed = 1.0f;
    static constexpr auto kFields =
        core::Fields(core::Field("name", &Body::name), core::Field("speed", &Body::speed));
};

class Ship : public Body {
public:
    bool armed = false;
    int64_t score = 0;
    // The narrow type gives the range checks something to catch: 255 is the largest value that
    // fits.
    uint8_t lives = 3;
    double mass = 0.0;
    core::Vec3 offset{0.0f};
    core::Quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    core::Color tint = core::Color::White();
    Weapon weapon;
    std::vector<Point> path;
    std::vector<Weapon> weapons;
    // std::vector<bool> hands out proxies and not bool references, so its elements cannot be
    // reached through a plain bool pointer.
    std::vector<bool> flags;
    core::Ref<Asset> model;
    // Does not own the leader, so something else must keep that ship alive.
    core::Weak<Ship> leader;
    std::vector<core::Ref<Ship>> wingmen;
    core::Json extra;
    std::map<std::string, Weapon> loadout;
    // Tells a missing text from an empty one: null clears it, "" is a value.
    std::optional<std::string> callsign;
    std::map<std::string, core::Ref<Ship>> escorts;

    // Extend places name and speed ahead of armed. A member left out of this list would be missing
    // from saved text.
    static constexpr auto kFields =
        core::Extend(Body::kFields, core::Field("armed", &Ship::armed), core::Field("score", &Ship::score),
                     core::Field("lives", &Ship::lives), core::Field("mass", &Ship::mass),
                     core::Field("offset", &Ship::offset), core::Field("turn", &Ship::turn),
                     core::Field("tint", &Ship::tint), core::Field("weapon", &Ship::weapon),
                     core::Field("path", &Ship::path), core::Field("weapons", &Ship::weapons),
                     core::Field("flags", &Ship::flags), core::Field("model", &Ship::model),
                     core::Field("leader", &Ship::leader), core::Field("wingmen", &Ship::wingmen),
                     core::Field("extra", &Ship::extra), core::Field("loadout", &Ship::loadout),
                     core::Field("callsign", &Ship::callsign), core::Field("escorts", &Ship::escorts));
};

} // namespace fields_test
