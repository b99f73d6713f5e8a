// The client and server cores end to end: in process ticked by hand, over loopback
// datagrams with a stranger on the line, and with both threads running.
#include "apart/netcore/core/ClientCore.h"
#include "apart/net/Sockets.h"
#include "apart/netcore/NetcoreFixture.h"
#include "framework/json/JsonFacade.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

using namespace netcore_test;
using namespace Tarvok::Core::Battle;
using Tarvok::Core::Battle::Client::ClientCore;

class ClientCoreTest : public NetcoreFixture {};

TEST_F(ClientCoreTest, TheConnectionRequestCarriesTheDocumentFromByteSixteen) {
    LoadConfigs();
    ClientCore client(EGameMode::esm_Single, true, false);
    // The one tick sends the request but leaves it unread in the server's queue, where the test
    // picks it up in the server's place.
    client.Tick(0.01f);
    std::vector<uint8_t> request;
    EndPoint source;
    IStateReceiver* from = nullptr;
    ASSERT_TRUE(client.server()->NetworkComponent().GetNewMessage(request, source, &from));
    EXPECT_EQ(request[4], 1);
    EXPECT_EQ(Bytes::GetU16(&request[0]), 0);
    EXPECT_EQ(Bytes::GetU16(&request[7]), 16);
    // Bytes 9 to 15 lie between the size field and the document and must stay zero.
    for (int i = 9; i < 16; ++i)
        EXPECT_EQ(request[static_cast<size_t>(i)], 0) << i;
    const std::string document(request.begin() + 16, request.end());
    EXPECT_EQ(Nimbra::DataProcess::Json::Parse(document).Get("StartShotPosition").AsString(), "(0, 0, 1)");
}

TEST_F(ClientCoreTest, InSingleModeThePlayerIsPlacedMovedAndFollowedOnBothSides) {
    LoadConfigs();
    ClientCore client(EGameMode::esm_Single, true, false);
    RecordingScene scene;
    // Three ticks have to be enough for the request to reach the server and for the player's
    // creation to come back to the client.
    for (int i = 0; i < 3; ++i)
        client.Tick(0.01f);
    ASSERT_NE(client.playerID(), 0) << "the client learns its id from the player's creation";
    auto mine = client.FindActive(client.playerID());
    ASSERT_TRUE(mine);
    const core::Vec3 start = client.server()->Players()[0]->Position;

    // The pair moves the player along x and z, so {2, 3} becomes (2, 0, 3) in the world; y stays
    // as it was.
    client.AddInputEvent({2, 3}, 2);
    for (int i = 0; i < 3; ++i)
        client.Tick(0.01f);
    EXPECT_EQ(client.server()->Players()[0]->Position, start + core::Vec3(2, 0, 3));
    EXPECT_EQ(mine->Position, start + core::Vec3(2, 0, 3)) << "the client follows the server's record";

    // Ticks only queue scene work. Processing the queue once at the end replays all of it, so the
    // recorder holds the final parent, pose and active flag.
    client.ProcessSceneQueue(scene);
    EXPECT_EQ(scene.instantiated[2], 1) << "the player's scene object is made once";
    EXPECT_EQ(scene.instantiated[3], 1) << "the level's plane waits hidden under the root";
    const auto& node = scene.nodes[mine->Instance];
    EXPECT_TRUE(node.active);
    EXPECT_EQ(node.parent, kLevelRoot);
    EXPECT_EQ(node.position, start + core::Vec3(2, 0, 3));
    EXPECT_EQ(client.server()->ActiveEventCount(), 0u) << "the client acknowledged the events it acted on";
}

TEST_F(ClientCoreTest, ThePlaneIsShotDownOnBothSides) {
    LoadConfigs();
    ClientCore client(EGameMode::esm_Single, true, false);
    // The plane sits under key 2 of the level queue, so it is not expected before the scroll
    // counter reaches 2.
    while (client.server()->ScrollCounter() < 2)
        client.Tick(0.25f);
    // One more tick gives the client time to learn of the plane the server has just brought in.
    client.Tick(0.25f);
    ASSERT_TRUE(client.FindActive(5));
    // Two shots of 6 damage are needed against 10 hit points. Four ticks of 0.25 make one second
    // for each, longer than the reload time of 0.5, so the second shot is not held back.
    for (int shot = 0; shot < 2; ++shot) {
        client.AddInputEvent({0, 0}, 1);
        for (int tick = 0; tick < 4; ++tick)
            client.Tick(0.25f);
    }
    EXPECT_FALSE(client.server()->FindActive(5));
    EXPECT_FALSE(client.FindActive(5));
    EXPECT_EQ(client.Shots().ActiveCount(), 0u) << "the shots ended on the client too";
    RecordingScene scene;
    client.ProcessSceneQueue(scene);
    // 11 is the ScenePrefabID of shot prefab 10. Exactly two objects means that no shot was
    // instantiated a second time during its flight or at its end.
    EXPECT_EQ(scene.instantiated[11], 2) << "each pooled shot made its scene object once";
    for (const auto& [handle, node] : scene.nodes)
        if (node.prefab == 11 || node.prefab == 3) {
            EXPECT_FALSE(node.active) << handle;
        }
}

TEST_F(ClientCoreTest, TheClientBuildsWhatTheServerSpawns) {
    // Has to come before LoadConfigs, so that the spawner's files are in place whichever later
    // step reads them.
    UseSpawnerLevel();
    LoadConfigs();
    ClientCore client(EGameMode::esm_Single, true, false);
    // The scroll limit ends the loop if the spawner does not turn up; the checks below then fail
    // instead of the test hanging.
    while (!client.server()->FindActive(7) && client.server()->ScrollCounter() < 3)
        client.Tick(0.25f);
    // A short last tick lets the client catch up with the server's latest spawns before the two
    // are compared.
    client.Tick(0.01f);
    const auto& spawned = client.server()->ActiveObjects().at(3);
    ASSERT_GE(spawned.size(), 3u);
    for (const auto& plane : spawned) {
        auto mine = client.FindActive(plane->UniqueID);
        ASSERT_TRUE(mine) << plane->UniqueID;
        EXPECT_EQ(mine->ScenePrefabID, 3);
    }
    RecordingScene scene;
    client.ProcessSceneQueue(scene);
    EXPECT_EQ(scene.instantiated[3], static_cast<int>(spawned.size()));
}

TEST_F(ClientCoreTest, OverLoopbackDatagramsAStrangersInputChangesNothing) {
    LoadConfigs();
    // The server comes first because its port is known only once its socket is bound, and the
    // client needs that port in its config before it is built.
    ServerCore server(EGameMode::esm_Remote, false);
    auto& transport = static_cast<SocketServerSide&>(server.NetworkComponent());
    ClientConfig::ServerPort = transport.LocalEndPoint().port;
    ClientCore client(EGameMode::esm_Remote, true, false);
    // Real sockets need real time, so this ticks both sides with short sleeps for at most five
    // seconds. The condition is tested once more at the end, so a timeout returns false and fails
    // the caller's assertion.
    auto tickUntil = [&](const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            server.Tick(0.01f);
            client.Tick(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    ASSERT_TRUE(tickUntil([&] { return client.playerID() != 0; }));
    const uint16_t id = client.playerID();
    const core::Vec3 start = server.Players()[0]->Position;

    Nimbra::Net::Sockets::UdpSocket stranger;
    stranger.Bind({"127.0.0.1", 0});
    const EndPoint at{"127.0.0.1", transport.LocalEndPoint().port};
    // Carries the real player's id but comes from another socket. Had it been accepted, the player
    // would have moved by 50 on both axes.
    ASSERT_TRUE(stranger.SendToNow(Input(9, id, 0, 50, 50, 1), at));
    // At 3000 bytes this is larger than the server's PacketDataSize of 1432, and the next
    // datagram, a single byte, is shorter than the header.
    ASSERT_TRUE(stranger.SendToNow(std::vector<uint8_t>(3000, 0xEE), at));
    ASSERT_TRUE(stranger.SendToNow(std::vector<uint8_t>{2}, at));
    // Only the server is ticked, so a change of position in this stretch could come from the
    // stranger alone.
    for (int i = 0; i < 20; ++i) {
        server.Tick(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(server.Players()[0]->Position, start);

    // The real client must still get through after the bad datagrams. The exact sum also shows
    // that none of the stranger's movement was applied late.
    client.AddInputEvent({2, 3}, 2);
    ASSERT_TRUE(tickUntil([&] { return server.Players()[0]->Position == start + core::Vec3(2, 0, 3); }));
    ASSERT_TRUE(tickUntil([&] {
        auto mine = client.FindActive(id);
        return mine && mine->Position == start + core::Vec3(2, 0, 3);
    }));
    EXPECT_EQ(server.NetworkComponent().ConnectionCount(), 1u);
}

TEST_F(ClientCoreTest, BothThreadsStartRunAndStopClean) {
    LoadConfigs();
    // The last argument is true here, so the cores run on their own threads and the test polls
    // instead of calling Tick.
    auto client = std::make_unique<ClientCore>(EGameMode::esm_Single, true, true);
    RecordingScene scene;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client->playerID() == 0 && std::chrono::steady_clock::now() < until) {
        client->ProcessSceneQueue(scene);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(client->playerID(), 0);
    client->AddInputEvent({1, 0}, 1);
    client->CreatePlayerCamera(client->playerID());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Stopping before the last ProcessSceneQueue means that no thread is still adding work, so
    // that call sees all that was queued, the camera included.
    client->StopClient();
    client->ProcessSceneQueue(scene);
    // 9 is the CameraPrefabID in the client config.
    EXPECT_EQ(scene.instantiated[9], 1) << "the camera";
    // Stopping does not clear the instance; destroying the client does.
    EXPECT_EQ(ClientCore::instance(), client.get());
    client.reset();
    EXPECT_EQ(ClientCore::instance(), nullptr);
}

} // namespace

namespace {

TEST_F(ClientCoreTest, GarbageOnEitherSideChangesNothingAndBreaksNothing) {
    LoadConfigs();
    ClientCore client(EGameMode::esm_Single, true, false);
    for (int i = 0; i < 3; ++i)
        client.Tick(0.01f);
    ASSERT_NE(client.playerID(), 0);
    ServerCore& server = *client.server();
    const core::Vec3 start = server.Players()[0]->Position;
    // The fixed seed gives the same junk on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 64);
    DirectClientSide stranger;
    stranger.Server = &server.NetworkComponent();
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 0 to 64, which covers empty packets, packets shorter than the header
        // and ones long enough to carry records.
        std::vector<uint8_t> junk(static_cast<size_t>(length(random)));
        for (uint8_t& b : junk)
            b = static_cast<uint8_t>(byte(random));
        // Counts that promise more records than the packet holds.
        if (junk.size() > 7) junk[7] = 255;
        // The same bytes go both ways: straight into the client's decoder, and to the server over
        // a direct link that is not the client's own.
        client.DecodeIncomingMessage(junk);
        stranger.SendMessage(junk);
        // Only the server is ticked, so the client's state in the checks below can have been
        // touched by the junk alone.
        server.Tick(0.01f);
    }
    EXPECT_EQ(server.Players().size(), 1u) << "no stranger was placed";
    EXPECT_EQ(server.Players()[0]->Position, start);
    EXPECT_TRUE(client.FindActive(client.playerID()));
}

} // namespace
