/*
 * Loads templates from JSON text and checks the objects, components and references that come out,
 * as well as the error logged for bad input. Component types must be registered by name before a
 * text that uses them is loaded, so each test starts with its registration. References inside a
 * template are written with "#", and Instantiate must turn them towards the copy. Gun does its
 * reading and remapping by hand, while Spinner gets both from a table of fields.
 */
#include "engine/scene/TemplateLoader.h"
#include "engine/animation/StateAnimator.h"
#include "engine/audio/SceneAudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/rendering/Camera.h"

#include "core/json/JsonReader.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;

class Gun : public engine::ComponentOf<Gun> {
public:
    float rate = 1.0f;
    int ammo = 0;
    std::string sound;
    core::Color tint = core::Color::White();
    core::Vec3 offset{0.0f};
    std::vector<float> spread;
    core::Weak<SceneObject> muzzle;
    core::Weak<Gun> twin;

    // Called when a template is copied. Each weak member must be passed to the map; one left out
    // would go on pointing at the template's object and not at the copy's.
    void RemapReferences(const engine::ReferenceMap& map) override {
        map(muzzle);
        map(twin);
    }
};

// Ties each JSON name to a member. A name that no Read asks for is reported as an unknown field,
// so a new member needs its line here before a template can set it.
void RegisterGun() {
    engine::ComponentRegistry::Register<Gun>("Gun", [](Gun& g, engine::FieldReader& f) {
        f.Read("rate", g.rate);
        f.Read("ammo", g.ammo);
        f.Read("sound", g.sound);
        f.Read("tint", g.tint);
        f.Read("offset", g.offset);
        f.Read("spread", g.spread);
        f.Read("muzzle", g.muzzle);
        f.Read("twin", g.twin);
    });
}

// "#Barrel/Tip" is a path from the template's root, and ":Gun" after a path picks a component on
// that object. Both targets come later in the text than the references to them, so a reference
// cannot be settled while its own component is being read. A single number for the scale fills all
// three axes.
const char* kTurret = R"({
  "name": "Turret", "layer": 13, "pos": [1, 2, 3], "rot": [0, 90, 0], "scale": 2,
  "components": [
    { "type": "Gun", "rate": 4.5, "ammo": 30, "sound": "sound/shot", "tint": "#FF8000",
      "offset": [0, 0, 1], "spread": [0.1, 0.2], "muzzle": "#Barrel/Tip", "twin": "#Barrel:Gun" }
  ],
  "children": [
    { "name": "Barrel", "active": false, "components": [ { "type": "Gun", "enabled": false } ],
      "children": [ { "name": "Tip", "pos": [0, 0, 2] } ] }
  ]
})";

TEST(TemplateLoader, ReadsObjectsComponentsAndInnerReferences) {
    RegisterGun();
    auto tpl = engine::TemplateLoader().LoadText(kTurret, "units/turret");
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->Path(), "units/turret");
    SceneObject& root = tpl->Root();
    EXPECT_EQ(root.Name(), "Turret");
    EXPECT_EQ(root.Layer(), 13);
    EXPECT_EQ(root.LocalPosition(), core::Vec3(1, 2, 3));
    // Yaw 90 turns forward from +z to +x.
    EXPECT_NEAR(root.Forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(root.LocalScale(), core::Vec3(2.0f));
    Gun* gun = root.GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->rate, 4.5f);
    EXPECT_EQ(gun->ammo, 30);
    EXPECT_EQ(gun->sound, "sound/shot");
    // Each pair of hex digits is divided by 255: 80 is 128, about 0.502. Six digits give no alpha,
    // which is then 1.
    EXPECT_EQ(gun->tint, (core::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(gun->spread, (std::vector<float>{0.1f, 0.2f}));
    SceneObject* barrel = root.FindChild("Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_FALSE(barrel->ActiveSelf());
    EXPECT_FALSE(barrel->GetComponent<Gun>()->Enabled());
    EXPECT_EQ(gun->muzzle.Get(), root.Find("Barrel/Tip"));
    EXPECT_EQ(gun->twin.Get(), barrel->GetComponent<Gun>());

    // A copy's references point into the copy.
    auto copy = engine::Instantiate(*tpl);
    // The path is looked up in the copy, so a reference still aimed at the template's Tip would
    // fail here.
    EXPECT_EQ(copy->GetComponent<Gun>()->muzzle.Get(), copy->Find("Barrel/Tip"));
}

TEST(TemplateLoader, ErrorsNameTheFileAndTheJsonPath) {
    RegisterGun();
    struct Case {
        const char* json;
        const char* error;
    };
    // Each message starts with the template's path, then the place in the JSON: "$" is the root
    // and indexes count from 0. The empty first child in the "#Nope" case is valid and moves the
    // error to children[1]. Text that does not parse has no such place, so it is reported by line
    // and column.
    const Case cases[] = {
        {R"({"name": "A", "speed": 3})", "units/bad: $.speed: unknown field"},
        {R"({"components": [{"type": "Gun", "rate": "fast"}]})",
         "units/bad: $.components[0].rate: expected number, found text"},
        {R"({"components": [{"type": "Laser"}]})",
         "units/bad: $.components[0].type: unknown component type 'Laser'"},
        {R"({"children": [{}, {"components": [{"type": "Gun", "muzzle": "#Nope"}]}]})",
         "units/bad: $.children[1].components[0].muzzle: no object 'Nope' in this template"},
        {R"({"children": [{"pos": [1, 2]}]})", "units/bad: $.children[0].pos: expected 3 numbers"},
        {R"({"layer": 40})", "units/bad: $.layer: 40 is outside 0 to 31"},
        {R"({"components": [{"type": "Gun", "muzzle": "Tip"}]})", "a reference is written"},
        {R"({"name": "A",})", "units/bad: line 1, column"},
        {R"([1, 2])", "units/bad: $: expected an object, found array"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.json);
        // A new guard for each case, so every bad text has to log its own message.
        testing_support::ExpectLog error(core::LogLevel::Error, k.error);
        EXPECT_FALSE(engine::TemplateLoader().LoadText(k.json, "units/bad"));
    }
}

} // namespace

namespace {

TEST(TemplateLoader, ReadsTheEngineComponents) {
    engine::RegisterEngineComponents();
    // Light and ClipPlayer are not looked at below, but they are covered all the same: an unknown
    // type or field would make the load fail and the template null.
    const char* json = R"({
      "name": "Stage",
      "components": [
        { "type": "Camera", "fov": 50, "near": 0.05, "far": 1000, "mask": 1535, "clear": "color",
          "clearColor": [0.3, 0.23, 0.18], "depth": 1 },
        { "type": "Light", "kind": "key", "color": "#FFF0DD", "intensity": 1.2 },
        { "type": "ParticleSystem", "rate": 60, "lifetime": [0.2, 0.4], "size": 0.5, "color": "#FF9030",
          "shape": { "kind": "cone", "angle": 8, "radius": 0.2, "scale": [1, 1, 1] },
          "sizeOverLife": [[0, 1], [1, 0.2]], "colorOverLife": [{ "time": 0, "color": "#FFFFFF" }],
          "bursts": [{ "time": 0, "count": 5 }], "worldSpace": true, "seed": 9 },
        { "type": "StateAnimator", "states": [{ "name": "Idle" }, { "name": "Open", "speed": 2 }],
          "transitions": [{ "from": "Idle", "to": "Open", "parameter": "skiped" }], "default": "Idle" },
        { "type": "ClipPlayer", "playOnShow": true, "loop": true }
      ]
    })";
    auto tpl = engine::TemplateLoader().LoadText(json, "stage");
    ASSERT_TRUE(tpl);
    auto* camera = tpl->Root().GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // 1535 is 0x5FF: bits 0 to 8 and bit 10 are set and bit 9 is clear, so the camera leaves out
    // layer 9.
    EXPECT_EQ(camera->cullingMask, 0x5FFu);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
    auto* particles = tpl->Root().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->shape.kind, engine::ParticleShape::Kind::Cone);
    EXPECT_EQ(particles->seed, 9u);
    auto* animator = tpl->Root().GetComponent<engine::StateAnimator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->states.size(), 2u);
    // Parameter names are free text and come through exactly as the template spells them.
    EXPECT_EQ(animator->transitions[0].parameter, "skiped");
}

TEST(TemplateLoader, SceneSoundsKeepTheirTemplateSettingsAndTheirPlayerClampsThem) {
    engine::RegisterEngineComponents();
    const char* json = R"({ "name": "Surf", "components": [
        { "type": "AudioSource", "volume": 3, "pitch": 0.5, "loop": true, "priority": 300,
          "spatialBlend": 2, "playOnStart": false } ] })";
    auto tpl = engine::TemplateLoader().LoadText(json, "surf");
    ASSERT_TRUE(tpl);
    core::Ref<SceneObject> copy = engine::Instantiate(*tpl);
    auto* sound = copy->GetComponent<engine::SceneAudioSource>();
    ASSERT_NE(sound, nullptr);
    // The component keeps the numbers as written, even out of range; they are limited only when
    // handed to the player below.
    EXPECT_EQ(sound->settings.volume, 3.0f) << "the template's figure stands until it is played";
    EXPECT_EQ(sound->settings.priority, 300);
    EXPECT_FALSE(sound->playOnStart);
    // The player limits what it is given: volume 3 and spatial blend 2 become 1, and priority 300
    // becomes the least important one allowed. Pitch 0.5 and the loop flag are in range and pass
    // unchanged.
    const engine::AudioSource& player = sound->Source();
    EXPECT_EQ(player.Volume(), 1.0f);
    EXPECT_EQ(player.Pitch(), 0.5f);
    EXPECT_TRUE(player.Loop());
    EXPECT_EQ(player.Priority(), engine::kLeastImportantPriority);
    EXPECT_EQ(player.SpatialBlend(), 1.0f);
}

} // namespace

namespace {

// Declares its fields once; loading and remapping both come from the table.
class Spinner : public engine::ComponentOf<Spinner> {
public:
    float speed = 1.0f;
    core::Vec3 axis{0.0f, 1.0f, 0.0f};
    core::Weak<SceneObject> pivot;
    core::Weak<Spinner> partner;
    // Pairs each JSON name with a pointer to its member. The weak members are in the table too,
    // which is why this class has no RemapReferences of its own, unlike Gun. A member missing here
    // would be neither loaded nor remapped.
    static constexpr auto kFields =
        core::Fields(core::Field("speed", &Spinner::speed), core::Field("axis", &Spinner::axis),
                     core::Field("pivot", &Spinner::pivot), core::Field("partner", &Spinner::partner));
};

TEST(TemplateLoader, FieldTablesLoadAndRemapWithoutCustomCode) {
    // Takes no reading function: the type's kFields is all it needs.
    engine::ComponentRegistry::RegisterFields<Spinner>("Spinner");
    const char* json = R"({
      "components": [ { "type": "Spinner", "speed": 90, "axis": [0, 0, 1], "pivot": "#Arm", "partner": "#Arm:Spinner" } ],
      "children": [ { "name": "Arm", "components": [ { "type": "Spinner", "enabled": false } ] } ]
    })";
    auto tpl = engine::TemplateLoader().LoadText(json, "units/spinner");
    ASSERT_TRUE(tpl);
    Spinner* spinner = tpl->Root().GetComponent<Spinner>();
    EXPECT_EQ(spinner->speed, 90.0f);
    EXPECT_EQ(spinner->axis, core::Vec3(0, 0, 1));
    SceneObject* arm = tpl->Root().FindChild("Arm");
    EXPECT_EQ(spinner->pivot.Get(), arm);
    EXPECT_EQ(spinner->partner.Get(), arm->GetComponent<Spinner>());
    EXPECT_FALSE(arm->GetComponent<Spinner>()->Enabled());

    auto copy = engine::Instantiate(*tpl);
    Spinner* copied = copy->GetComponent<Spinner>();
    // Both references now lead to the copy's Arm, the object and its component, although no code
    // in Spinner does the remapping.
    EXPECT_EQ(copied->pivot.Get(), copy->FindChild("Arm"));
    EXPECT_EQ(copied->partner.Get(), copy->FindChild("Arm")->GetComponent<Spinner>());

    // A misspelt field is reported at its component, a "#" path without a target at the field.
    // Text without "#" is not an inner reference, and a scene object cannot be loaded from a path,
    // so that is refused too.
    const std::pair<const char*, const char*> errors[] = {
        {R"({"components": [{"type": "Spinner", "sped": 1}]})", "units/spinner: $.components[0]"},
        {R"({"components": [{"type": "Spinner", "pivot": "#Nope"}]})",
         "units/spinner: $.components[0].pivot: no object 'Nope' in this template"},
        {R"({"components": [{"type": "Spinner", "pivot": "models/x"}]})",
         "units/spinner: $.components[0].pivot: cannot load 'models/x' here"},
    };
    for (const auto& [bad, message] : errors) {
        SCOPED_TRACE(bad);
        testing_support::ExpectLog error(core::LogLevel::Error, message);
        // A single bad field makes the whole load give null, not a template with that field left
        // out.
        EXPECT_FALSE(engine::TemplateLoader().LoadText(bad, "units/spinner"));
    }
}

} // namespace
