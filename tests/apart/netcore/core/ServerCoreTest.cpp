// The server core ticked by hand over the in-process transport: connection and
// placement, input from the player's own end point only, packet ids and capacities,
// events repeated until acknowledged, the schedule, and a plane shot down.
#include "apart/netcore/core/ServerCore.h"
#include "apart/netcore/NetcoreFixture.h"
#include "apart/netcore/world/ShotObject.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace netcore_test;
using namespace Tarvok::Core::Battle;

// One received packet with its header decoded. Type 0 carries objects and type 1 carries events,
// and count is the number of records after the header.
struct Packet {
    uint8_t type;
    uint16_t id;
    int count;
    // The whole packet, header included, so record offsets are counted from the packet's first
    // byte.
    std::vector<uint8_t> bytes;
};

class ServerCoreTest : public NetcoreFixture {
protected:
    // The configurations must be loaded before the core is built from them. A test that needs its
    // own level or server file has to write it before calling this.
    void Start() {
        LoadConfigs();
        server = std::make_unique<ServerCore>(EGameMode::esm_Single, false);
        client.Server = &server->NetworkComponent();
    }
    // Connects the in-process client and returns the player's id.
    uint16_t Connect() {
        // Sending only hands the request over; the tick that follows is what creates the player.
        client.SendMessage(ConnectRequest(kPlayerDocument));
        server->Tick(0.25f);
        EXPECT_EQ(server->Players().size(), 1u);
        // A gtest fatal assertion cannot be used in a function that returns a value, so an empty
        // list falls back to 0 and does not index past the end.
        return server->Players().empty() ? 0 : server->Players()[0]->UniqueID;
    }
    // Drains the client's queue, so a later call sees just what was sent since. Tests also call it
    // to throw away packets they do not want to count. The header holds the type at byte 4, a
    // 16-bit id at bytes 5 and 6, and the count at byte 7.
    std::vector<Packet> Received() {
        std::vector<Packet> out;
        std::vector<uint8_t> bytes;
        while (client.GetReceivedData(bytes))
            out.push_back({bytes[4], Bytes::GetU16(&bytes[5]), bytes[7], bytes});
        return out;
    }
    // Event types of the event packets received, in order.
    std::vector<std::pair<EGameEventType, uint16_t>> Events(const std::vector<Packet>& packets) {
        std::vector<std::pair<EGameEventType, uint16_t>> out;
        for (const Packet& p : packets)
            if (p.type == 1)
                for (int i = 0; i < p.count; ++i) {
                    GameEvent e;
                    // Records of 9 bytes follow the 8-byte header, so the third one (i = 2) starts
                    // at byte 26.
                    e.SetEventFromBuffer(&p.bytes[static_cast<size_t>(8 + 9 * i)]);
                    out.emplace_back(e.EventType, e.ObjectID);
                }
        return out;
    }

    // Declared before client, which holds a pointer into it, so the client is destroyed first.
    std::unique_ptr<ServerCore> server;
    DirectClientSide client;
};

TEST_F(ServerCoreTest, APlayerIsPlacedWithAFreeIdAndMovedOnlyByItsOwnEndPoint) {
    Start();
    const uint16_t id = Connect();
    EXPECT_GT(id, 5) << "level ids are taken";
    const auto player = server->Players()[0];
    EXPECT_EQ(player->Position, core::Vec3(0, 0, 1095));

    // The input carries a step, not a place: x + 2 and z + 3 take the player from (0, 0, 1095) to
    // (2, 0, 1098).
    client.SendMessage(Input(1, id, 0, 2, 3, 2));
    server->Tick(0.25f);
    EXPECT_EQ(player->Position, core::Vec3(2, 0, 1098));

    // Uses the player's valid id from another end point. Neither its step of 5, 5 nor its
    // acknowledgement of event 40 may take effect.
    DirectClientSide stranger;
    stranger.Server = &server->NetworkComponent();
    stranger.SendMessage(Input(1, id, 40, 5, 5, 1));
    server->Tick(0.25f);
    EXPECT_EQ(player->Position, core::Vec3(2, 0, 1098));
    EXPECT_EQ(server->LastApprovedEvent(), 0) << "a stranger acknowledges nothing";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto bad : {Input(2, id, 0, nan, 1, 0), std::vector<uint8_t>{1, 2, 3}, Message(3, id, 2, 0)}) {
        // Shortens but does not lengthen: the three-byte message stays at 3, and anything above 15
        // is cut to 15.
        bad.resize(std::min<size_t>(bad.size(), 15));
        client.SendMessage(bad);
        server->Tick(0.25f);
    }
    EXPECT_EQ(player->Position, core::Vec3(2, 0, 1098)) << "short and non-finite inputs are dropped";
}

TEST_F(ServerCoreTest, PacketsCarryConsecutiveIdsFromOneAndFillToTheirSize) {
    // 158 planes scheduled at second 1, beyond the field's depth so they stay.
    std::string queue = R"~({"LevelQueue":{"1":{)~";
    // The keys run from 1 to 158, with a comma before all but the first.
    for (int i = 1; i <= 158; ++i)
        queue += (i > 1 ? "," : "") + std::string("\"") + std::to_string(i) +
                 R"~(":{"PrefabID":3,"Position":"(0, 0, 2000)","HitPoints":10,"ScenePrefabID":3})~";
    // The three braces close second 1, LevelQueue and the document. The file has to exist before
    // Start loads the configurations.
    WriteLevel(queue + "}}}");
    Start();
    Connect();
    const std::vector<Packet> first = Received();
    // The connecting tick sends one object packet and one event packet, and the two kinds share a
    // single run of ids.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].id, 1);
    EXPECT_EQ(first[1].id, 2);
    EXPECT_EQ(first[0].bytes.size(), 1432u) << "packets go whole";

    // Connect already ticked 0.25, so these two bring the total to 1.0 and the planes are due in
    // the tick after them.
    server->Tick(0.25f);
    server->Tick(0.5f);
    // Discarded so that image holds the packets of a single tick.
    Received();
    server->Tick(0.25f);
    // Second 1: 158 planes and the player, three updates each; the player's event and 158 new ones.
    const std::vector<Packet> image = Received();
    std::vector<int> objects, events;
    std::vector<uint16_t> ids;
    for (const Packet& p : image) {
        (p.type == 0 ? objects : events).push_back(p.count);
        ids.push_back(p.id);
    }
    // Every packet started takes the next id, whichever kind it is.
    std::sort(ids.begin(), ids.end());
    // Without packets the loop below would have nothing to compare and the test would pass
    // unproved.
    ASSERT_FALSE(ids.empty());
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], ids[i - 1] + 1);
    // 159 objects times 3 updates make 477 records: three full packets of 129 and a last one of
    // 90.
    EXPECT_EQ(objects, (std::vector<int>{129, 129, 129, 90}));
    // After the header 1432 - 8 = 1424 bytes remain, room for 158 events of 9 bytes. The 159th
    // opens a second packet.
    EXPECT_EQ(events, (std::vector<int>{158, 1}));
    EXPECT_EQ(server->ObjectPacketTickIdx(), 3) << "the image ended in its fourth object packet";
    // Both indices count from zero, so 1 means the second event packet.
    EXPECT_EQ(server->EventPacketTickIdx(), 1);
}

TEST_F(ServerCoreTest, EventsRepeatUntilAcknowledged) {
    Start();
    const uint16_t id = Connect();
    // The first pass reads what Connect's tick sent and later passes read the tick before them. No
    // acknowledgement goes out, so the creation event must be there each time.
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(Events(Received()),
                  (std::vector<std::pair<EGameEventType, uint16_t>>{{EGameEventType::eget_createPlayer, id}}))
            << tick;
        server->Tick(0.01f);
    }
    client.SendMessage(Message(1, id, 0, 1));
    server->Tick(0.01f);
    // Takes the packets of the loop's last tick together with those of the tick that read the
    // acknowledgement. The event may still be among them, so the check waits for the following
    // tick.
    Received();
    server->Tick(0.01f);
    EXPECT_TRUE(Events(Received()).empty());
    EXPECT_EQ(server->ActiveEventCount(), 0u);
}

// Covers a scheduled object from activation to removal, with hits coming from real shots fired
// through the player's input.
TEST_F(ServerCoreTest, AScheduledPlaneComesOnceAndTheSecondHitRemovesIt) {
    Start();
    const uint16_t id = Connect();
    ASSERT_EQ(server->Schedule().size(), 1u);
    while (server->ScrollCounter() <= 2)
        server->Tick(0.25f);
    ASSERT_TRUE(server->FindActive(5)) << "activated when the scroll reached 2";
    EXPECT_TRUE(server->Schedule().empty()) << "the second is used up";
    // The cast is unchecked and relies on object 5 being destroyable. Holding the pointer also
    // keeps the plane alive after the server removes it, so its health can still be read at the
    // end.
    auto plane = std::static_pointer_cast<DestroyableGameObject>(server->FindActive(5));
    EXPECT_EQ(plane->Health, 10);

    int removed = 0;
    for (int shot = 0; shot < 2; ++shot) {
        // The packet number rises with the shot, 1 then 2. The three ticks that follow give the
        // shot time to reach the plane.
        client.SendMessage(Input(static_cast<uint16_t>(1 + shot), id, 0, 0, 0, 1));
        for (int tick = 0; tick < 3; ++tick)
            server->Tick(0.25f);
        for (auto [type, object] : Events(Received()))
            removed += type == EGameEventType::eget_removeObject && object == 5;
    }
    EXPECT_FALSE(server->FindActive(5));
    EXPECT_LE(plane->Health, 0);
    // Nothing is acknowledged here, so the removal event is repeated and may be counted more than
    // once.
    EXPECT_GE(removed, 1);
    EXPECT_EQ(server->Shots().WaitingCount(), 50u) << "both shots ended on their hit";
}

TEST_F(ServerCoreTest, ASpawnerSendsOutAFanEveryPeriodAndItsPlanesLeaveForGood) {
    UseSpawnerLevel();
    Start();
    Connect();
    // The bound on the scroll ends the loop if the spawner does not appear, and the assertion
    // below then reports it.
    while (!server->FindActive(7) && server->ScrollCounter() < 3)
        server->Tick(0.25f);
    ASSERT_TRUE(server->FindActive(7));
    // Returns a copy of the category 3 list, or an empty one when the category has no entry, so
    // later ticks and removals cannot invalidate what a caller is walking through.
    auto planes = [&] {
        auto list = server->ActiveObjects().find(3);
        return list == server->ActiveObjects().end() ? std::vector<std::shared_ptr<ABaseGameObject>>()
                                                     : list->second;
    };
    ASSERT_EQ(planes().size(), 3u) << "the first fan leaves at once";
    std::vector<float> angles;
    for (const auto& plane : planes()) {
        angles.push_back(plane->Angle());
        EXPECT_EQ(std::static_pointer_cast<DestroyableGameObject>(plane)->Health, 4);
        EXPECT_NEAR(plane->Position.z, 1100, 1) << "from the spawner's place";
        EXPECT_NE(plane->UniqueID, 7);
    }
    // A fan about the spawner's heading of 90.
    EXPECT_NEAR(angles[0], 75, 1);
    // Steps of 15 about 90 give 75, 90 and 105.
    EXPECT_FLOAT_EQ(angles[1] - angles[0], 15);
    EXPECT_FLOAT_EQ(angles[2] - angles[1], 15);
    // A tick is three updates of a third of a second: one fan a tick, give or take rounding.
    server->Tick(0.25f);
    server->Tick(0.25f);
    // Three planes from the first fan plus two ticks of three make 9. Rounding may hold one fan
    // back, hence a lower bound of 6.
    const size_t count = planes().size();
    EXPECT_EQ(count % 3, 0u);
    EXPECT_GE(count, 6u);
    EXPECT_LE(count, 9u);

    // A spawned plane shot down is gone, not kept for a later second.
    const auto first = planes().front();
    // A loss of 10 exceeds the plane's health of 4, so one call kills it. first is a shared
    // pointer, which keeps UniqueID readable after the removal.
    static_cast<DestroyableGameObject&>(*first).ChangeHealth(10);
    EXPECT_FALSE(server->FindActive(first->UniqueID));
    EXPECT_EQ(server->Pool().count(first->UniqueID), 0u);
}

// Start is not used, because the constructor itself must throw. A packet of 18 leaves 10 bytes
// after the header, and the core refuses that before any tick.
TEST_F(ServerCoreTest, AnUnderSizedPacketIsAConfigurationError) {
    WriteServer(18);
    LoadConfigs();
    EXPECT_THROW(ServerCore(EGameMode::esm_Single, false), std::invalid_argument);
}

} // namespace
