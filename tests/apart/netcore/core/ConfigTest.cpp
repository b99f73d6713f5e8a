// Configuration documents read, written and read again; the library documents; the
// transports' connection rules; the tick length.
#include "apart/netcore/NetcoreFixture.h"
#include "apart/netcore/core/RaceTimeInterval.h"
#include "apart/netcore/core/Transports.h"
#include "framework/json/JSON_Writer.h"
#include "framework/json/JsonFacade.h"

#include <gtest/gtest.h>

namespace {

using namespace netcore_test;
using namespace Tarvok::Core::Battle;

// Adds nothing to NetcoreFixture beyond a suite name. Both configurations are static, so what one
// load or edit leaves behind stays in place until the next load.
class ConfigTest : public NetcoreFixture {};

// Loads both configurations, checks them, edits them in memory, saves, and loads again. The checks
// after the second LoadConfigs are the ones that prove the files carried the edits.
TEST_F(ConfigTest, BothConfigurationsSurviveWriteAndRead) {
    LoadConfigs();
    ASSERT_EQ(ServerConfig::Levels.size(), 1u);
    EXPECT_EQ(ServerConfig::CurrentLevel().StartPlayerPosition, core::Vec3(0, 0, 1095));
    EXPECT_EQ(ServerConfig::ObjectDataFile, data.string() + "/objects.json");
    EXPECT_TRUE(ServerConfig::CollisionMatrix[0][3]);
    EXPECT_EQ(ClientConfig::ServerIP, "127.0.0.1");
    // A fatal assertion, because the next line dereferences the library.
    ASSERT_TRUE(ClientConfig::PrefabLibrary);
    EXPECT_EQ(*ClientConfig::PrefabLibrary->GetPrefabByID(2), "jet");
    EXPECT_EQ(ClientConfig::PlayerData.ShotID, 10);
    EXPECT_EQ(ClientConfig::PlayerData.StartShotPosition, core::Vec3(0, 0, 1));

    ServerConfig::CollisionMatrix[5][6] = true;
    ServerConfig::GameFieldVSize = 700;
    ClientConfig::ServerIP = "10.1.2.3";
    // The edit goes into the key document held inside PlayerData, not into PlayerHealth. The 55
    // can show up in PlayerHealth further down if the save writes the held keys and the load
    // derives the field from HitPoints.
    ClientConfig::PlayerData.PlayerData.Set("HitPoints", 55);
    ServerConfig::SaveToFile();
    ClientConfig::SaveToFile();
    // Saving must not leave a temporary sibling behind once the real file is written.
    EXPECT_FALSE(std::filesystem::exists(ServerConfig::filePath + ".tmp"));
    LoadConfigs();
    EXPECT_TRUE(ServerConfig::CollisionMatrix[5][6]);
    EXPECT_TRUE(ServerConfig::CollisionMatrix[0][3]);
    EXPECT_EQ(ServerConfig::GameFieldVSize, 700);
    // Still one level: the second load replaces the list. A load that appended would give 2 here.
    EXPECT_EQ(ServerConfig::Levels.size(), 1u);
    EXPECT_EQ(ClientConfig::ServerIP, "10.1.2.3");
    EXPECT_EQ(ClientConfig::PlayerData.PlayerHealth, 55) << "the player's keys are kept";
    EXPECT_EQ(ClientConfig::PlayerData.StartShotPosition, core::Vec3(0, 0, 1));
    EXPECT_EQ(ClientConfig::CameraPrefabID, 9);
}

TEST_F(ConfigTest, MissingKeysReadZeroAndNumbersKeepTheirLowBits) {
    // The rows are deliberately named out of order, with a foreign key "x" between them and fewer
    // than eight cells in each array.
    Write(
        data / "Resources/data/Objects/server_cfg.json",
        R"~({"PacketDataSize":70000,"CollisionMatrix":{"Category_3":[true,true,true,true,true],"x":[true],"Category_0":[false,true]}})~");
    ServerConfig::Load(data);
    // The field keeps the low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(ServerConfig::PacketDataSize, 4464);
    EXPECT_EQ(ServerConfig::DefaultUpdateRate, 0) << "a key the document lacks reads 0";
    EXPECT_EQ(ServerConfig::CollisionMatrix[0],
              (std::array<bool, 8>{true, true, true, true, true, false, false, false}))
        << "rows follow the entries' order";
    // Category_0 is the second row taken, so its [false,true] lands in row 1. The entry "x" uses
    // up no row; if it did, row 1 would begin with its single true and Category_0 would move down
    // to row 2.
    EXPECT_TRUE(ServerConfig::CollisionMatrix[1][1]);

    // A document with some keys is held to the player's required position, unlike the wholly empty
    // file loaded next, which is accepted and gives defaults.
    Write(data / "Resources/data/Objects/client_cfg.json", R"~({"PrefabID":1,"PacketDataSize":16})~");
    EXPECT_THROW(ClientConfig::Load(data), std::invalid_argument)
        << "the player's StartShotPosition is required";
    Write(data / "Resources/data/Objects/client_cfg.json", "");
    ClientConfig::Load(data);
    EXPECT_EQ(ClientConfig::ServerIP, "0.0.0.0");
    EXPECT_EQ(ClientConfig::PlayerData.PlayerHealth, 100) << "an empty document keeps the built-in player";
}

// Two round trips are covered: SerializeTo with Parse through a JSON document, for both libraries,
// and Serialize with Deserialize through text.
TEST(LibraryTest, LevelAndObjectLibrariesSurviveTheirDocuments) {
    using namespace Tarvok::Core::Baking;
    LevelDataLibrary levels;
    levels.Library.push_back({"One", 4, "one.json", std::nullopt, {1, 2, 3}});
    levels.Library.push_back({"Two", 5, "two.json", std::nullopt, {0, 0, 0}});
    ObjectDataLibrary objects;
    ObjectDataSerialized plane;
    plane.PrefabID = 3;
    plane.PrefabDescription = "plane";
    plane.ObjectCategoryID = 3;
    plane.RegularUpdated = true;
    // In order: shape type, shape points, centre and radius. Each has a value other than zero
    // somewhere, so a dropped field shows up in the comparisons below.
    plane.Colliders.push_back({E2DColliderType::e2ct_circle, {{1, 2}}, {0.5f, 0}, 2});
    SerializedStates state;
    state.StateName = "Go";
    state.Direction = {0, 0, 1};
    state.Activities.push_back({"roll", true, 2, std::nullopt, {}});
    plane.States.push_back(state);
    plane.Animations = {"roll"};
    objects.Library.push_back(plane);

    // Generic over the library type, since both offer SerializeTo and Parse. The document has to
    // be ended before the text is parsed, or the JSON would be incomplete.
    auto roundTrip = [](const auto& library, auto& into) {
        std::string text;
        Nimbra::DataProcess::JSON_Writer writer(text);
        writer.BeginDocument();
        library.SerializeTo(writer);
        writer.EndDocument();
        into.Parse(Nimbra::DataProcess::Json::Parse(text));
    };
    LevelDataLibrary levelsBack;
    roundTrip(levels, levelsBack);
    ASSERT_EQ(levelsBack.Library.size(), 2u);
    EXPECT_EQ(levelsBack.Library[0].FileName, "one.json");
    EXPECT_EQ(levelsBack.Library[0].StartPlayerPosition, core::Vec3(1, 2, 3));
    ObjectDataLibrary objectsBack;
    roundTrip(objects, objectsBack);
    // Points at an entry of objectsBack, so the library must stay alive and unchanged while the
    // pointer is in use.
    const ObjectDataSerialized* back = objectsBack.GetConfigByID(3);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Colliders.at(0).Shape, plane.Colliders[0].Shape);
    EXPECT_EQ(back->Colliders.at(0).Center, core::Vec2(0.5f, 0));
    // Using at() turns a lost state or activity into an exception that fails the test, where an
    // unchecked index would be undefined behaviour.
    EXPECT_EQ(back->States.at(0).Activities.at(0).Animation, "roll");
    EXPECT_EQ(back->Animations, plane.Animations);

    // The object data text: one entry a template, read back as the file's entries are.
    ObjectDataLibrary viaText;
    // Text goes through another pair of methods, so the fields are checked again one by one.
    // Deserialize reports success by its return value.
    ASSERT_TRUE(viaText.Deserialize(objects.Serialize()));
    const ObjectDataSerialized* read = viaText.GetConfigByID(3);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PrefabDescription, "plane");
    EXPECT_TRUE(read->RegularUpdated);
    ASSERT_EQ(read->Colliders.size(), 1u);
    EXPECT_EQ(read->Colliders[0].ShapeType, E2DColliderType::e2ct_circle);
    EXPECT_EQ(read->Colliders[0].Shape, plane.Colliders[0].Shape);
    EXPECT_EQ(read->Colliders[0].Radius, 2);
    ASSERT_EQ(read->States.size(), 1u);
    EXPECT_EQ(read->States[0].Direction, core::Vec3(0, 0, 1));
    const SerializedActivity& activity = read->States[0].Activities.at(0);
    EXPECT_EQ(activity.Animation, "roll");
    EXPECT_TRUE(activity.Looped);
    EXPECT_EQ(activity.Duration, 2);
    // The activity was pushed with a default path, which must still evaluate to 1 at time 1 after
    // the trip.
    EXPECT_FLOAT_EQ(activity.Path.curve.Evaluate(1), 1) << "the path survives as its spline";
    EXPECT_EQ(read->Animations, plane.Animations);

    EXPECT_THROW(levels.Serialize(), std::logic_error) << "the single-level text holds one level";
    // Dropping "Two" leaves one level, and the same Serialize call that just threw now succeeds.
    levels.Library.pop_back();
    LevelDataLibrary single;
    ASSERT_TRUE(single.Deserialize(levels.Serialize()));
    EXPECT_EQ(single.Library.at(0).LevelName, "One");
    // The count promises one entry that the document does not hold, which is an error and not an
    // empty library.
    EXPECT_THROW(objectsBack.Parse(Nimbra::DataProcess::Json::Parse(R"~({"library":{"count":1}})~")),
                 std::invalid_argument);
}

// Times are passed in by hand, so nothing here waits on a real clock.
TEST(TransportTest, ConnectionsRegisterOnceAndExpireOnTheTransportsClock) {
    SocketServerSide transport("127.0.0.1", 0, 64);
    transport.Init();
    EXPECT_TRUE(transport.RegisterConnection(std::make_shared<ClientConnection>(nullptr), 5));
    EXPECT_FALSE(transport.RegisterConnection(std::make_shared<ClientConnection>(nullptr), 6))
        << "both have no destination: the loopback key 1050";
    auto known = transport.FindConnection({"127.0.0.1", 1050});
    ASSERT_TRUE(known);
    EXPECT_EQ(known->LastTransmission, 5) << "inside the window nothing changes";
    // Same key again, so the existing record is updated: known sees its time go from 5 to 0. That
    // also sets up the expiry below.
    transport.RegisterConnection(std::make_shared<ClientConnection>(nullptr), 0);
    EXPECT_EQ(known->LastTransmission, 0) << "a time of 0 refreshes";
    for (int port : {2000, 2001})
        transport.RegisterConnection(std::make_shared<ClientConnection>("127.0.0.1", port), 3000);
    // Update takes elapsed time and adds it to the transport's own clock. At 3601 the first
    // connection is 3601 old and goes, while the two registered at 3000 are 601 old and stay.
    transport.Update(3601, {});
    EXPECT_EQ(transport.ConnectionCount(), 2u) << "the first expired, the other two were still checked";
    // The clock now stands at 3601 + 3000 = 6601, so the remaining two have also reached an age of
    // 3601. Read as an absolute time, 3000 would make them brand new.
    transport.Update(3000, {});
    EXPECT_EQ(transport.ConnectionCount(), 0u);
}

TEST(TickTest, TheNominalTickIsTheMillisecondsPartOfOneOverTheRate) {
    // One sixtieth of a second is 16.67 ms, rounded to 17.
    EXPECT_EQ(RaceTimeInterval::UpdateLengthMS(60), 17);
    EXPECT_EQ(RaceTimeInterval::UpdateLengthMS(3), 333);
    // One whole second has no milliseconds left over beyond the second, hence 0 and not 1000.
    EXPECT_EQ(RaceTimeInterval::UpdateLengthMS(1), 0);
    const RaceTimeInterval once(1);
    EXPECT_EQ(once.DeltaTimePerUpdate, std::chrono::milliseconds(1000)) << "the whole span is kept";
    EXPECT_EQ(once.updateLengthMS, 0);
    // The rate is shared by the class and follows the latest interval constructed, so these checks
    // depend on the order in which once and sixty are built.
    EXPECT_EQ(RaceTimeInterval::UpdateRate(), 1);
    const RaceTimeInterval sixty(60);
    EXPECT_EQ(sixty.DeltaTimePerUpdate, std::chrono::milliseconds(17));
    EXPECT_EQ(RaceTimeInterval::UpdateRate(), 60);
    RaceTimeInterval::SetDeltaTime(0);
    EXPECT_FLOAT_EQ(RaceTimeInterval::Dt(), RaceTimeInterval::PhysDt())
        << "a tick of no time steps as physics";
    // The argument is in milliseconds and Dt answers in seconds: 20 becomes 0.02.
    RaceTimeInterval::SetDeltaTime(20);
    EXPECT_FLOAT_EQ(RaceTimeInterval::Dt(), 0.02f);
}

} // namespace
