/*
 * Takes field tables from JSON text to an object and back, then copies objects, redirects their
 * references and sets single values by path. References go through the hooks in FieldOptions:
 * Assets looks them up by name, while another test only records the targets and fills them in
 * later. A failed operation returns false and gives a text that says where the trouble is, and the
 * tests compare that text word for word.
 */
#include "core/fields/FieldOps.h"
#include "core/fields/FieldTestTypes.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace fields_test;
using core::Json;

// A parse error is reported together with the text, but the test goes on with whatever was
// returned, so a broken literal shows up here before the check it was meant for.
Json Parse(std::string_view text) {
    std::string error;
    Json json = core::ParseJson(text, &error);
    EXPECT_EQ(error, "") << text;
    return json;
}

// References by asset name, as a content loader would resolve them.
struct Assets {
    // The transparent comparison lets find take a string view without building a std::string.
    std::map<std::string, core::Ref<core::Object>, std::less<>> byName;
    core::FieldOptions options;

    Assets() {
        for (const char* name : {"hull", "wing"})
            byName[name] = core::Make<Asset>(name);
        // Not an Asset on purpose: it must be refused by the model field and accepted by the
        // leader field.
        byName["other ship"] = core::Make<Ship>();
        // The hook captures this, so an Assets must not be copied or moved while its options are
        // in use.
        options.loadRef = [this](const Json& value, const core::RefTarget& target, std::string_view,
                                 std::string& error) {
            auto found = byName.find(value.AsString());
            if (found == byName.end()) {
                error = "no asset \"" + std::string(value.AsString()) + "\"";
                return false;
            }
            // Set refuses an object that does not fit the field's type and returns false.
            if (!target.Set(found->second.Get())) error = "the reference names an object of another kind";
            // Success is read from the text, so the hook counts on error being empty when it is
            // called.
            return error.empty();
        };
        options.saveRef = [](const core::Object& object) {
            auto* asset = dynamic_cast<const Asset*>(&object);
            // Only assets have a name to be saved by; another kind of object gives a default Json.
            return asset ? Json(asset->name) : Json();
        };
    }
};

// Compared character by character with the saved form, so the key order, the spacing and the way
// numbers are written all matter. A field added to Ship or Body has to be added here at the
// matching place.
constexpr std::string_view kShipText =
    R"({"name":"kestrel","speed":2.5,"armed":true,"score":9007199254740993,"lives":2,"mass":0.1,)"
    R"("offset":[1.0,2.0,3.0],"turn":[0.0,0.0,1.0,0.0],"tint":"#FF000080",)"
    R"("weapon":{"kind":"laser","damage":4.0,"count":2},"path":[{"x":1.0,"y":2.0},{"x":3.0,"y":4.0}],)"
    R"("weapons":[{"kind":"rocket","damage":1.0,"count":1}],"flags":[true,false],"model":"hull","leader":null,)"
    R"("wingmen":[],"extra":{"any":[1,"x"]},"loadout":{"left":{"kind":"gun","damage":0.5,"count":1}},)"
    R"("callsign":"","escorts":{}})";

TEST(FieldOps, LoadAndSaveEveryKindOfField) {
    Assets assets;
    auto ship = core::Make<Ship>();
    std::string error;
    ASSERT_TRUE(core::LoadFields(*ship, Parse(kShipText), &error, assets.options)) << error;
    EXPECT_EQ(ship->name, "kestrel");
    // The value is 2^53 + 1, the first whole number a double cannot hold. A detour through double
    // would turn the final 3 into a 2.
    EXPECT_EQ(ship->score, 9007199254740993) << "int64 kept exact";
    EXPECT_EQ(ship->lives, 2);
    // The third number of the array is z, so the text does not start with w: in w, x, y, z order
    // this 1 would land in y.
    EXPECT_EQ(ship->turn.z, 1.0f);
    // The last two digits are alpha: hexadecimal 80 is 128, out of 255.
    EXPECT_EQ(ship->tint, (core::Color{1.0f, 0.0f, 0.0f, 128 / 255.0f}));
    EXPECT_EQ(ship->weapon.kind, WeaponKind::Laser);
    ASSERT_EQ(ship->path.size(), 2u);
    EXPECT_EQ(ship->path[1].y, 4.0f);
    EXPECT_EQ(ship->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(ship->model.Get(), assets.byName["hull"].Get());
    EXPECT_EQ(ship->extra.Get("any")[1].AsString(), "x");
    EXPECT_EQ(ship->loadout.at("left").damage, 0.5f);
    EXPECT_EQ(ship->callsign, "") << "an empty text is not an empty optional";

    // Saving gives every field in table order; the text above is that form.
    EXPECT_EQ(core::WriteJson(core::SaveFields(*ship, assets.options)), kShipText);

    // Left-out fields keep their values; vectors also read as "x;y;z" text.
    ASSERT_TRUE(core::LoadFields(*ship, Parse(R"({"offset": " 4; -5.5 ;6", "speed": 3})"), &error)) << error;
    EXPECT_EQ(ship->offset, core::Vec3(4.0f, -5.5f, 6.0f));
    EXPECT_EQ(ship->speed, 3.0f) << "an integer is a fine float";
    EXPECT_EQ(ship->name, "kestrel");
    // An empty object replaces the map and does not merge with it: the "left" entry loaded earlier
    // is gone. For the optional text, null means no value.
    ASSERT_TRUE(core::LoadFields(*ship, Parse(R"({"callsign": null, "loadout": {}})"), &error)) << error;
    EXPECT_FALSE(ship->callsign);
    EXPECT_TRUE(ship->loadout.empty());
}

TEST(FieldOps, LoadErrorsNameThePlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Places are written as steps joined by dots, where an array index or a map key is a step too:
    // the second point's x is "path.1.x". The number cases sit just past a limit: 300 does not fit
    // in uint8_t, and 18446744073709551615 is 2^64 - 1, above the int64_t range. 2.0 is refused
    // for a count although it is whole, while an integer is accepted for a float.
    const Case cases[] = {
        {R"({"spede": 1})", R"(unknown field "spede")"},
        {R"({"weapon": {"damge": 1}})", R"(weapon: unknown field "damge")"},
        {R"({"speed": "fast"})", R"(speed: expected a number, found "fast")"},
        {R"({"path": [{"x": 1}, {"x": true}]})", "path.1.x: expected a number, found true"},
        {R"({"weapons": [{}, {"kind": "lazer"}]})",
         R"(weapons.1.kind: unknown weapon kind "lazer" (known: gun, laser, rocket))"},
        {R"({"weapon": {"kind": 2}})", "weapon.kind: expected a weapon kind name, found 2"},
        {R"({"lives": 300})", "lives: 300 is out of range"},
        {R"({"lives": -1})", "lives: -1 is out of range"},
        {R"({"weapon": {"count": 2.0}})", "weapon.count: expected an integer, found 2.0"},
        {R"({"score": 18446744073709551615})", "score: 18446744073709551615 is out of range"},
        {R"({"offset": "1;2"})", R"(offset: expected 3 numbers, as an array or "x;y...", found "1;2")"},
        {R"({"offset": [1, "a", 3]})",
         R"(offset: expected 3 numbers, as an array or "x;y...", found [1,"a",3])"},
        {R"({"tint": "#12"})", R"(tint: expected a colour, found "#12")"},
        {R"({"name": null})", "name: expected a text, found null"},
        {R"({"armed": 1})", "armed: expected true or false, found 1"},
        {R"({"weapons": {}})", "weapons: expected an array, found {}"},
        {R"({"model": "hull"})", "model: references cannot be loaded here"},
        {R"([1])", "expected an object, found [1]"},
        {R"({"loadout": {"left": {"kind": "axe"}}})",
         R"(loadout.left.kind: unknown weapon kind "axe" (known: gun, laser, rocket))"},
        {R"({"loadout": []})", "loadout: expected an object, found []"},
        {R"({"callsign": 5})", "callsign: expected a text, found 5"},
    };
    for (const Case& c : cases) {
        // A fresh ship for each case, so a partly applied load cannot leak into the next one.
        auto ship = core::Make<Ship>();
        std::string error;
        // Called without options, which is why the "model" case reports that references cannot be
        // loaded.
        EXPECT_FALSE(core::LoadFields(*ship, Parse(c.json), &error)) << c.json;
        EXPECT_EQ(error, c.error);
    }

    // A failed vector keeps what it had.
    Ship ship;
    ship.path = {Point{7.0f, 8.0f}};
    std::string error;
    // The first point is valid and the second has an unknown field. The old single point must
    // survive, so the good first element may not be written into the live vector before the rest
    // have loaded.
    EXPECT_FALSE(core::LoadFields(ship, Parse(R"({"path": [{"x": 1}, {"z": 2}]})"), &error));
    ASSERT_EQ(ship.path.size(), 1u);
    EXPECT_EQ(ship.path[0].x, 7.0f);
}

TEST(FieldOps, ReferenceLoadingGoesThroughTheCallersHook) {
    Assets assets;
    Ship ship;
    std::string error;
    EXPECT_FALSE(core::LoadFields(ship, Parse(R"({"model": "rudder"})"), &error, assets.options));
    // The hook supplies only the part after the colon; the loader puts the field's path in front.
    EXPECT_EQ(error, R"(model: no asset "rudder")");
    EXPECT_FALSE(core::LoadFields(ship, Parse(R"({"model": "other ship"})"), &error, assets.options));
    EXPECT_EQ(error, "model: the reference names an object of another kind");
    ASSERT_TRUE(
        core::LoadFields(ship, Parse(R"({"model": "wing", "leader": "other ship"})"), &error, assets.options))
        << error;
    EXPECT_EQ(ship.model->name, "wing");
    EXPECT_EQ(ship.leader.Get(), assets.byName["other ship"].Get());
    // Clearing a reference needs no hook, so this works without the options.
    EXPECT_TRUE(core::LoadFields(ship, Parse(R"({"model": null})"), &error));
    EXPECT_FALSE(ship.model);
}

TEST(FieldOps, ReferenceTargetsCanBeKeptAndSetAfterTheLoad) {
    struct Link {
        std::string name;
        core::RefTarget target;
        // Held as a string because the hook receives only a view, which need not outlive the call.
        std::string path;
    };
    std::vector<Link> links;
    core::FieldOptions options;
    options.loadRef = [&](const Json& value, const core::RefTarget& target, std::string_view path,
                          std::string&) {
        links.push_back({std::string(value.AsString()), target, std::string(path)});
        // Returning true without setting the target is accepted, and the reference is left to be
        // filled in later.
        return true;
    };
    Ship ship;
    std::string error;
    ASSERT_TRUE(core::LoadFields(
        ship, Parse(R"({"wingmen": ["#a", "#b", "#c"], "escorts": {"x": "#b", "y": "#a"}, "leader": "#a"})"),
        &error, options))
        << error;

    // Later, once the objects they name exist.
    std::map<std::string, core::Ref<Ship>> made = {{"#a", core::Make<Ship>()}, {"#b", core::Make<Ship>()}};
    std::vector<std::string> unresolved;
    for (const Link& link : links) {
        auto found = made.find(link.name);
        // Set runs only when the name was found. It has to write into the ship's own vector and
        // map, long after the load returned, as the checks on wingmen and escorts show.
        if (found == made.end() || !link.target.Set(found->second.Get())) unresolved.push_back(link.path);
    }
    EXPECT_EQ(ship.wingmen[1].Get(), made["#b"].Get());
    EXPECT_EQ(ship.escorts.at("y").Get(), made["#a"].Get());
    EXPECT_EQ(ship.leader.Get(), made["#a"].Get());
    EXPECT_EQ(unresolved, std::vector<std::string>{"wingmen.2"});
    // All references in this text are to ships, so the first link refuses an asset whichever field
    // it came from.
    EXPECT_FALSE(links[0].target.Set(core::Make<Asset>("hull").Get())) << "a wingman must be a ship";
    EXPECT_EQ(links[0].target.Type(), typeid(Ship));
}

// A template: a leader with two wingmen, all sharing an outside model asset.
struct Squadron {
    core::Ref<Ship> lead = core::Make<Ship>();
    std::vector<core::Ref<Ship>> members;

    // The wingmen go into members first and the lead last. The copy test relies on this order:
    // index 0 and 1 match the lead's wingmen, and back() is the lead.
    Squadron(const core::Ref<Asset>& model) {
        lead->model = model;
        for (int i = 0; i < 2; ++i) {
            auto wingman = core::Make<Ship>();
            wingman->name = "wing" + std::to_string(i);
            wingman->leader = lead;
            wingman->model = model;
            lead->wingmen.push_back(wingman);
            // The same wingman is reachable through the vector and through the map, so a remap has
            // to cover both containers.
            lead->escorts["wing" + std::to_string(i)] = wingman;
            members.push_back(wingman);
        }
        members.push_back(lead);
    }
};

TEST(FieldOps, CopyThenRemapPointsInnerReferencesIntoTheCopy) {
    auto model = core::Make<Asset>("hull");
    Squadron original(model);
    original.lead->weapon.damage = 9.0f;
    original.lead->path = {Point{1.0f, 2.0f}};

    // Maps each original to its copy by raw address, so original and copied both have to stay
    // alive while it is used.
    std::map<core::Object*, core::Object*> copies;
    std::vector<core::Ref<Ship>> copied;
    for (const auto& ship : original.members) {
        auto copy = core::Make<Ship>();
        // References are copied as they are, so at this point the copied lead still lists the
        // original wingmen. The remap has to wait until all copies exist, or some originals would
        // have no entry in the map.
        core::CopyFields(*copy, *ship);
        copies[ship.Get()] = copy.Get();
        copied.push_back(copy);
    }
    Ship& lead = *copied.back();
    EXPECT_EQ(lead.weapon.damage, 9.0f);
    EXPECT_EQ(lead.path.size(), 1u);
    EXPECT_EQ(lead.wingmen[0].Get(), original.members[0].Get()) << "a plain copy shares references";

    core::RemapRefs(lead, [&](core::Object* o) {
        auto found = copies.find(o);
        // An object that was not copied maps to itself, which is how the model stays shared.
        return found == copies.end() ? o : found->second;
    });
    // The lead comes round a second time here. That changes nothing, because its references
    // already name copies, and copies are not keys of the map.
    for (auto& ship : copied)
        core::RemapRefs(*ship, [&](core::Object* o) {
            auto found = copies.find(o);
            return found == copies.end() ? o : found->second;
        });
    EXPECT_EQ(lead.wingmen[0].Get(), copied[0].Get());
    EXPECT_EQ(lead.wingmen[1].Get(), copied[1].Get());
    EXPECT_EQ(lead.escorts.at("wing1").Get(), copied[1].Get());
    EXPECT_EQ(copied[0]->leader.Get(), &lead);
    EXPECT_EQ(lead.model.Get(), model.Get()) << "outside assets stay shared";
    EXPECT_EQ(original.lead->wingmen[0].Get(), original.members[0].Get()) << "the original is untouched";

    // A remap that breaks the field's type is a programming error.
    auto asset = core::Make<Asset>("x");
    // The callback swaps the first wingman for an asset, which a Ref<Ship> cannot hold, so the
    // remap must throw and not store it.
    EXPECT_THROW(
        core::RemapRefs(
            lead, [&](core::Object* o) -> core::Object* { return o == copied[0].Get() ? asset.Get() : o; }),
        std::logic_error);

    // Break the cycles between leader and wingmen.
    for (auto* ships : {&original.members, &copied})
        for (auto& ship : *ships) {
            ship->wingmen.clear();
            ship->escorts.clear();
        }
}

TEST(FieldOps, SetFieldByPath) {
    Ship ship;
    // The vectors are filled beforehand because a path does not grow them: index 9 of two points
    // is an error. A map behaves differently and gains the missing key, as "loadout.right.count"
    // shows.
    ship.path = {Point{}, Point{}};
    ship.weapons = {Weapon{}};
    ship.flags = {false};
    struct Case {
        const char* path;
        const char* json;
        const char* error; // empty for success
    };
    // The cases run in order on one ship and their effects add up. "weapon.damage" sets 5, and the
    // later "weapon" case gives only a count, so the damage remains 5 beside a count of 4. An
    // empty step is refused in the middle of a path and at its end.
    const Case cases[] = {
        {"weapon.damage", "5", ""},
        {"path.1.x", "7.5", ""},
        {"weapons.0.kind", R"("rocket")", ""},
        {"flags.0", "true", ""},
        {"offset", R"("1;2;3")", ""},
        {"weapon", R"({"count": 4})", ""},
        {"path.9.x", "1", "path: index 9 is out of range (2 items)"},
        {"path.a.x", "1", R"(path: "a" is not an index)"},
        {"weapon.dmg", "1", R"(weapon: unknown field "dmg")"},
        {"speed.x", "1", R"(speed: cannot step into "x": the value has no fields)"},
        {"weapon..damage", "1", R"(the path "weapon..damage" has an empty step)"},
        {"weapon.", "1", R"(the path "weapon." has an empty step)"},
        {"weapon.damage", R"("x")", R"(weapon.damage: expected a number, found "x")"},
        {"loadout.right.count", "3", ""},
        {"callsign", R"("ace")", ""},
        {"loadout.right.edge", "1", R"(loadout.right: unknown field "edge")"},
        {"weapons.0", R"({"kind": "sword"})",
         R"(weapons.0.kind: unknown weapon kind "sword" (known: gun, laser, rocket))"},
    };
    for (const Case& c : cases) {
        std::string error;
        bool set = core::SetFieldPath(ship, c.path, Parse(c.json), &error);
        // Success is expected exactly when the case lists no error text.
        EXPECT_EQ(set, *c.error == '\0') << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    EXPECT_EQ(ship.weapon.damage, 5.0f);
    EXPECT_EQ(ship.weapon.count, 4);
    EXPECT_EQ(ship.path[1].x, 7.5f);
    // Still the rocket set by the third case: the failed "sword" at the end must leave the kind
    // alone.
    EXPECT_EQ(ship.weapons[0].kind, WeaponKind::Rocket);
    EXPECT_TRUE(ship.flags[0]);
    EXPECT_EQ(ship.offset, core::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(ship.loadout.at("right").count, 3) << "a new key is added";
    EXPECT_EQ(ship.callsign, "ace");
}

} // namespace
