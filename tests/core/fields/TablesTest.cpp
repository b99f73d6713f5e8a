/*
 * Checks how lookups by name behave on a hit and on a miss, for enum tables, keyed factories and
 * field access through a base class. A miss gives back an empty or false result and, where the
 * caller passes a string, a message quoting the bad name; clashing registrations throw instead.
 * The tests build their own registries, so nothing registered in one carries over to another.
 */
#include "core/fields/FieldTestTypes.h"
#include "core/fields/FieldVTable.h"
#include "core/fields/Registry.h"
#include "core/fields/UnknownName.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using namespace fields_test;

TEST(EnumTable, NamesBothWays) {
    EXPECT_EQ(core::EnumName(WeaponKind::Laser), "laser");
    EXPECT_EQ(core::EnumName(static_cast<WeaponKind>(42)), "");
    const auto& table = core::EnumTableOf<WeaponKind>();
    EXPECT_EQ(table.Find("rocket"), WeaponKind::Rocket);
    EXPECT_FALSE(table.Find("Rocket")) << "names are exact";
    WeaponKind kind = WeaponKind::Gun;
    std::string error;
    // The target is set to Gun beforehand, which lets the next check show that a failed parse
    // leaves it as it was.
    EXPECT_FALSE(table.Parse("rockt", kind, &error));
    EXPECT_EQ(kind, WeaponKind::Gun);
    EXPECT_EQ(error, R"(unknown weapon kind "rockt" (known: gun, laser, rocket))");
    // With one name for two values, text could not be turned back into a single value, so
    // construction throws. The extra parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    enum class Twice { A, B };
    EXPECT_THROW((core::EnumTable<Twice>("twice", {{Twice::A, "a"}, {Twice::B, "a"}})), std::logic_error);
}

TEST(UnknownName, StaysShortWhateverTheTableSize) {
    std::vector<std::string> many;
    for (int i = 0; i < 200; ++i)
        many.push_back("component_" + std::to_string(i));
    many.push_back("mover");
    // These views point into the strings of the vector above, so it must not change from here on.
    std::vector<std::string_view> manyViews(many.begin(), many.end());
    std::vector<std::string_view> few = {"left", "right"};
    struct Case {
        std::span<const std::string_view> known;
        const char* name;
        const char* text;
    };
    // A short list is printed whole, while the 201 names (200 generated plus "mover") are reduced
    // to a count. "movr" lacks one letter of "mover" and earns a suggestion; "x" and "spaceship"
    // are close to nothing.
    const Case cases[] = {
        {few, "up", R"(unknown side "up" (known: left, right))"},
        {{}, "up", R"(unknown side "up" (none known))"},
        {manyViews, "movr", R"(unknown side "movr"; did you mean "mover"?)"},
        {manyViews, "x", R"(unknown side "x" (201 known))"},
        {manyViews, "spaceship", R"(unknown side "spaceship" (201 known))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::UnknownNameText("side", c.name, c.known), c.text);
}

class Part : public core::Object {
public:
    virtual std::string Kind() const = 0;
};
class Engine : public Part {
public:
    std::string Kind() const override { return "engine"; }
    float thrust = 1.0f;
    static constexpr auto kFields = core::Fields(core::Field("thrust", &Engine::thrust));
};
// Kind is private here yet still callable through a Part, because access is checked on the static
// type.
class Gun : public Part {
    std::string Kind() const override { return "gun"; }
};

TEST(Registry, MakesByKeyAndRejectsDuplicates) {
    core::Registry<Part> parts("part");
    parts.Add<Engine>("engine");
    parts.Add("gun", [] { return core::Ref<Part>(core::Make<Gun>()); });
    std::string error;
    EXPECT_EQ(parts.Create("engine", &error)->Kind(), "engine");
    EXPECT_EQ(parts.Create(std::string_view("gun"))->Kind(), "gun");
    EXPECT_FALSE(parts.Create("gnu", &error));
    EXPECT_EQ(error, R"(unknown part "gnu" (known: engine, gun))");
    EXPECT_THROW(parts.Add<Gun>("engine"), std::logic_error);
    // The rejected second "engine" has left no trace among the keys.
    EXPECT_EQ(parts.Keys(), (std::vector<std::string>{"engine", "gun"}));

    // Integer keys appear in the message without quotes, and as a count even when there is just
    // one.
    core::Registry<Part, int> byId("part id");
    byId.Add<Gun>(7);
    EXPECT_TRUE(byId.Has(7));
    EXPECT_FALSE(byId.Create(8, &error));
    EXPECT_EQ(error, "unknown part id 8 (1 known)");
}

} // namespace

namespace {

TEST(FieldVTable, DrivesTheTableThroughTheBaseClass) {
    core::Registry<Part> parts("part");
    parts.Add<Engine>("engine");
    parts.Add<Gun>("gun");
    // The functions take Part references but work on Engine's field list, so the caller needs no
    // cast.
    const core::FieldVTable<Part>& fields = core::FieldVTableOf<Part, Engine>();
    core::Ref<Part> a = parts.Create("engine"), b = parts.Create("engine"), gun = parts.Create("gun");
    std::string error;
    core::Json json;
    json.Set("thrust", 4.5);
    ASSERT_TRUE(fields.load(*a, json, &error, {})) << error;
    fields.copy(*b, *a);
    EXPECT_EQ(b.As<Engine>()->thrust, 4.5f);
    EXPECT_TRUE(fields.setPath(*b, "thrust", core::Json(2), &error, {}));
    EXPECT_EQ(fields.save(*b, {}).Get("thrust").AsFloat(), 2.0f);
    EXPECT_FALSE(fields.setPath(*b, "thrst", core::Json(2), &error, {}));
    EXPECT_EQ(error, R"(unknown field "thrst")");
    // The target is a Gun, so the copy must notice the wrong dynamic type and throw.
    EXPECT_THROW(fields.copy(*gun, *a), std::logic_error);
}

} // namespace
