/*
 * Checks the authoring records: what they write to JSON, how names and object ids are derived,
 * which commands are registered and which frames the recorder keeps. Written JSON is parsed again,
 * and a chapter is even passed to the journey loader, so writer and reader must agree on keys.
 * Scene objects are built directly in the tests that need a hierarchy.
 */
#include "core/json/JsonReader.h"
#include "domain/authoring/AnimationRecorderItem.h"
#include "domain/authoring/EffectPrefabs.h"
#include "domain/authoring/EquipmentBindingData.h"
#include "domain/authoring/commands/CommandView.h"
#include "domain/authoring/level/JourneyDefinition.h"
#include "domain/authoring/markup/EditorOnlyComponent.h"
#include "domain/authoring/markup/ObjectDefinition.h"
#include "domain/authoring/shots/BulletControllerData.h"
#include "domain/progress/journey/Journay.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/json/JSON_Writer.h"
#include "support/LogGuard.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Tarvok::Battle::Authoring;
using Nimbra::DataProcess::JSON_Writer;

// Writes one value through `write` inside an array and gives it back parsed.
template <class F>
core::Json Written(F write) {
    std::string text;
    JSON_Writer writer(text);
    writer.BeginDocument();
    writer.BeginArray("v");
    write(writer);
    writer.EndArray();
    writer.EndDocument();
    core::JsonError error;
    // Parsing has to wait for EndDocument, since until then the array and the document are still
    // open.
    core::Json root = core::ParseJson(text, &error);
    // A fatal assertion is not possible in a function that returns a value, so this one records
    // the failure and goes on.
    EXPECT_FALSE(error.Failed()) << text;
    return root.Get("v").At(0);
}

TEST(AuthoringRecordsTest, EffectLibraryGivesTheFirstTemplateOfAnId) {
    EffectPrefabs library;
    auto first = core::Make<engine::Template>(engine::SceneObject::Create("effect"));
    auto second = core::Make<engine::Template>(engine::SceneObject::Create("effect"));
    // Id 500 appears twice with different templates, which shows that the earlier entry wins. An
    // unknown id gives null.
    library._effectPrefabsList = {{500, first}, {500, second}, {7, second}};
    EXPECT_EQ(library.GetEffectPrefab(500), first.Get());
    EXPECT_EQ(library.GetEffectPrefab(7), second.Get());
    EXPECT_EQ(library.GetEffectPrefab(8), nullptr);

    // Has to be in place before the read, which logs the error. Missing data gives an empty
    // library and no exception.
    testing_support::ExpectLog error(core::LogLevel::Error, "lib.json: no array \"effects\"");
    EXPECT_TRUE(EffectPrefabs::Read(core::Json(), "lib.json")._effectPrefabsList.empty());
}

TEST(AuthoringRecordsTest, EquipmentTierFollowsTheLevel) {
    // Both sides of each boundary are listed: tier 1 ends at level 15, tier 2 at level 30, and
    // level 60 is still tier 3.
    const std::pair<int, int> cases[] = {{1, 1}, {15, 1}, {16, 2}, {30, 2}, {31, 3}, {60, 3}};
    for (auto [level, tier] : cases)
        EXPECT_EQ(EquipmentBindingData::GetTier(level), tier) << "level " << level;
    EquipmentBindingData none;
    // The inner catch checks the message and rethrows, so the outer macro can still check the
    // type. If nothing is thrown, the outer macro fails.
    EXPECT_THROW(
        {
            try {
                none.GetConfig();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "EquipmentNotSeted");
                throw;
            }
        },
        std::runtime_error);
}

TEST(AuthoringRecordsTest, ShotControllersWriteTheKeysTheShotsRead) {
    HomingShotControllerData homing;
    homing._speed = 120.0f;
    homing._colliderType = ShotColliderType::Circle;
    homing._trackingLimit = 60.0f;
    homing._angleSpeed = 3.0f;
    core::Json map = Written([&](JSON_Writer& w) { homing.WriteToJSON(w, nullptr); });
    EXPECT_EQ(map.Get("type").AsInt(), 2);
    EXPECT_EQ(map.Get("cldr").AsInt(), 5);
    // Never set above, so this is the default, as is the life time below.
    EXPECT_FLOAT_EQ(static_cast<float>(map.Get("colScale").AsDouble()), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(map.Get("spd").AsDouble()), 120.0f);
    // The limit is set in degrees but written as a cosine. The expected angle of 1.05 equals 60 *
    // 0.0175, not the exact 1.0472; the cosine of exactly 60 degrees is 0.5, about 0.0024 away and
    // well outside the tolerance.
    EXPECT_NEAR(map.Get("_trackingLimit").AsDouble(), std::cos(1.05), 1e-5);
    EXPECT_FLOAT_EQ(static_cast<float>(map.Get("_lifeTimeLimit").AsDouble()), 10.0f);

    // Left untouched, this record and the next one show the values written by default.
    MIRVsHeadsShotControllerData mirv;
    map = Written([&](JSON_Writer& w) { mirv.WriteToJSON(w, nullptr); });
    EXPECT_EQ(map.Get("type").AsInt(), 10);
    EXPECT_TRUE(map.Get("_angleSpeed").IsNumber());
    EXPECT_FLOAT_EQ(static_cast<float>(map.Get("_trackingRange").AsDouble()), 10.0f);

    AttractedShotControllerData attracted;
    map = Written([&](JSON_Writer& w) { attracted.WriteToJSON(w, nullptr); });
    EXPECT_FLOAT_EQ(static_cast<float>(map.Get("_zoneRadius").AsDouble()), 50.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(map.Get("_sideDrag").AsDouble()), 0.99f);

    // The scene-component family writes no collider keys.
    HomingShotControllerDefinition definition;
    definition._speed = 80.0f;
    map = Written([&](JSON_Writer& w) { definition.WriteToJSON(w, nullptr); });
    EXPECT_EQ(map.Get("type").AsInt(), 2);
    // A key that was not written reads back as null.
    EXPECT_TRUE(map.Get("cldr").IsNull());
    EXPECT_TRUE(map.Get("_angleSpeed").IsNumber());
}

TEST(AuthoringRecordsTest, AChapterIsReadBackByTheJourney) {
    auto first = core::Make<LevelDefinition>();
    first->_levelID = "company_1_01";
    auto second = core::Make<LevelDefinition>();
    second->_levelID = "company_1_02";
    second->_medalsRequired = 3;
    CapterDefinitioin chapter;
    chapter._chatperID = "company_1";
    chapter._levels = {first.Get(), second.Get()};

    std::string text;
    JSON_Writer writer(text);
    writer.BeginDocument();
    // Uses the reader's own key constant; the literal "chapters" below then pins its value.
    writer.BeginArray(Tarvok::Progress::Journay::CHAPTERS_KEY);
    chapter.GetJSON(writer);
    writer.EndArray();
    writer.EndDocument();
    core::JsonError error;
    const core::Json root = core::ParseJson(text, &error);
    ASSERT_FALSE(error.Failed()) << text;
    // The music was never set, yet the key is expected to read as empty text.
    EXPECT_EQ(root.Get("chapters").At(0).Get("levels").At(0).Get("music").AsString(), "");

    // The parsed document goes through the real loader, so a key renamed on one side only would
    // fail here.
    auto journey = Tarvok::Progress::JourneyStructure::FromJson(root, "data/journey");
    ASSERT_EQ(journey->chapters.size(), 1u);
    // Both sizes are fatal checks because the lines below index into the lists.
    ASSERT_EQ(journey->chapters[0].size(), 2u);
    // The second level is the telling one: it shows that order is kept and that its medal count
    // stays with it.
    EXPECT_EQ(journey->chapters[0][1].LevelID, "company_1_02");
    EXPECT_EQ(journey->chapters[0][1].RequiredMedals, 3);
    EXPECT_EQ(journey->chapters[0][0].Music, "");
}

// The name is cut after the first #, so "a#b#c" keeps "b#c" and "x#" becomes empty. A # in first
// place has no prefix before it and stays.
TEST(AuthoringRecordsTest, SkippedObjectsLoseTheirNamePrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"#keep", "#keep"}, {"12#gun", "gun"}, {"a#b#c", "b#c"}, {"plain", "plain"}, {"x#", ""}};
    for (auto [name, cleaned] : cases)
        EXPECT_EQ(SkipOnExport::CleanName(name), cleaned) << name;

    auto root = engine::SceneObject::Create("1#root");
    auto child = engine::SceneObject::Create("2#child", root.Get());
    auto grandchild = engine::SceneObject::Create("3#leaf", child.Get());
    auto& skip = root->AddComponent<SkipOnExport>();
    // By default only the object that carries the component is renamed.
    skip.Reset();
    EXPECT_EQ(root->Name(), "root");
    EXPECT_EQ(child->Name(), "2#child");
    skip._clearChildNames = true;
    // With the flag set, cleaning reaches all levels below, not just direct children. The root's
    // name has no # left, so a second pass does not change it.
    skip.Reset();
    EXPECT_EQ(child->Name(), "child");
    EXPECT_EQ(grandchild->Name(), "leaf");
}

TEST(AuthoringRecordsTest, ObjectIdsStartAtTwoAndStay) {
    auto root = engine::SceneObject::Create("enemy");
    auto gun = engine::SceneObject::Create("gun", root.Get());
    auto wing = engine::SceneObject::Create("wing", root.Get());
    auto& definition = root->AddComponent<ObjectDefinition>();
    // The object that holds the definition is 0 and needs no binding; the others count up from 2.
    EXPECT_EQ(definition.GetInternalObjectID(*root), 0);
    EXPECT_EQ(definition.GetInternalObjectID(*gun), 2);
    EXPECT_EQ(definition.GetInternalObjectID(*wing), 3);
    // Asking again must return the stored id and add no binding, which the count of 2 confirms.
    EXPECT_EQ(definition.GetInternalObjectID(*gun), 2);
    EXPECT_EQ(definition._puidBindings.size(), 2u);

    // The definition sits on the parent, so the lookup has to climb the hierarchy from the wing.
    EXPECT_EQ(Commands::CommandView::GetObjectPuid(*wing), 3);
    auto loose = engine::SceneObject::Create("loose");
    try {
        Commands::CommandView::GetObjectPuid(*loose);
        ADD_FAILURE() << "an object outside any template has no id";
    } catch (const std::runtime_error& e) {
        // The message ends with the name of the object that was asked about.
        EXPECT_STREQ(e.what(), "There is no ObjectDefinition or EntityInstance component in hierarchy loose");
    }
}

TEST(AuthoringRecordsTest, CommandViewsAreRegisteredWithTheirDefaults) {
    using Commands::BehaviourID;
    using Commands::CommandView;
    // Pins the number of registered commands, so adding or removing one means changing this line
    // too.
    EXPECT_EQ(CommandView::Prefabs().size(), 9u);
    const CommandView::CommandPrefab& custom = CommandView::GetPrefab(BehaviourID::effect_ShakeCameraCustom);
    auto view = custom.Factory();
    // Must be fatal: the static_cast below does no check at run time and relies on the id naming
    // the right type.
    ASSERT_EQ(view->Id(), BehaviourID::effect_ShakeCameraCustom);
    const auto& curve = static_cast<Commands::EffectCameraShakeCustom&>(*view)._curve;
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_FALSE(CommandView::GetPrefab(BehaviourID::component_Activator).MenuPath.empty());
    // An id can exist in the enum without being registered, and then the lookup throws.
    EXPECT_THROW(CommandView::GetPrefab(BehaviourID::component_Action), std::out_of_range);
}

// The first frame sets the starting keys. The 0.01 shift at 0.1 is too small to record, and the
// jump to x = 1 at 0.2 adds the second position key. The turn of 3 degrees at 0.2 is skipped as
// well, and 10 degrees at 0.3 is recorded, so both curves end with two keys.
TEST(AuthoringRecordsTest, TheRecorderKeysOnlyRealMotion) {
    auto plane = engine::SceneObject::Create("plane");
    AnimationRecorderItem recorder(*plane, "flight");
    recorder.AddFrame(0.0f);
    plane->SetLocalPosition({0.01f, 0.0f, 0.0f});
    recorder.AddFrame(0.1f);
    plane->SetLocalPosition({1.0f, 0.0f, 2.0f});
    // This constructor takes Euler angles in radians, hence the conversion.
    plane->SetLocalRotation(core::Quat(glm::vec3(0.0f, glm::radians(3.0f), 0.0f)));
    recorder.AddFrame(0.2f);
    plane->SetLocalRotation(core::Quat(glm::vec3(0.0f, glm::radians(10.0f), 0.0f)));
    recorder.AddFrame(0.3f);
    EXPECT_EQ(recorder.Properties["localPosition.x"].Length(), 2);
    EXPECT_FLOAT_EQ(recorder.Properties["localPosition.z"].Evaluate(0.2f), 2.0f);
    EXPECT_EQ(recorder.Properties["localRotation.y"].Length(), 2);
}

} // namespace
