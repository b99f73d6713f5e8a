// The server connection over loopback TCP: frames split and joined across reads, the
// states heard on the main thread in order, a closed stream, a refused connect, and
// the weight of receive errors.
#include "apart/serverapi/Connection.h"
#include "apart/serverapi/FakeGameServer.h"
#include "services/ServicesFixture.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using namespace Nimbra::Network::ServerApi;
using serverapi_test::FakeGameServer;

// The handlers capture this fixture, whose members outlive the connections that the tests create
// as locals.
class ConnectionTest : public services_test::ServicesFixture {
protected:
    // Collects the states the main thread hears and the frames the worker delivers.
    void Watch(Connection& connection) {
        // States are heard on the main thread, so this list needs no lock. Frames come from the
        // worker thread and are guarded by the mutex.
        connection.onConenctionStateChanged.Add(
            [this](ConnectionStateChanged& e) { heard.push_back(e.newState); });
        connection.onMessageReceived = [this](std::vector<uint8_t> frame) {
            std::lock_guard lock(mutex);
            frames.emplace_back(frame.begin(), frame.end());
        };
    }
    // Returns a copy made under the lock, so the caller can inspect it while the worker adds more.
    std::vector<std::string> Frames() {
        std::lock_guard lock(mutex);
        return frames;
    }
    static ConenctionConfig Local(int port) { return {"127.0.0.1", "::1", port, false}; }

    std::vector<ConnectionState> heard;
    std::mutex mutex;
    std::vector<std::string> frames;
};

TEST_F(ConnectionTest, FramesAreCutAtTheirTwoZeroBytesWhereverTheReadsEnd) {
    struct Case {
        std::vector<std::string> reads;
        std::vector<std::string> frames;
    };
    // Built by count, because a "\0" literal converted to a string would stop at the zero and come
    // out empty.
    const std::string z(1, '\0');
    // An unfinished "B" is held back until its two zeros arrive, even in a later read. A third
    // zero after a finished frame does not produce an empty one.
    const std::vector<Case> cases = {
        {{"A" + z + z + "B" + z + z}, {"A", "B"}},
        {{"A" + z + z + "B"}, {"A"}},
        {{"A" + z + z + "B", z + z}, {"A", "B"}},
        {{"A" + z, z}, {"A"}},
        {{"A" + z + z, z}, {"A"}},
        {{z}, {}},
    };
    for (const Case& c : cases) {
        // A new connection for each case keeps leftover bytes out of the next. The bytes are
        // handed straight to AssembleFrames, so nothing is connected.
        Connection connection(Local(1));
        Watch(connection);
        frames.clear();
        for (const std::string& read : c.reads)
            connection.AssembleFrames(reinterpret_cast<const uint8_t*>(read.data()), read.size());
        EXPECT_EQ(Frames(), c.frames) << c.reads.size() << " reads, first " << c.reads[0].size() << " bytes";
    }
}

TEST_F(ConnectionTest, AnOversizedFrameIsDroppedWithAnError) {
    Connection connection(Local(1));
    Watch(connection);
    std::vector<uint8_t> chunk(Connection::kReceiveSize, 'x');
    // The loop keeps feeding chunks without a terminator while the amount sent is within the
    // limit, so the last chunk is sure to pass it.
    EXPECT_THROW(
        {
            for (size_t sent = 0; sent <= Connection::kMaxFrameBytes; sent += chunk.size())
                connection.AssembleFrames(chunk.data(), chunk.size());
        },
        std::length_error);
    // The next frame must come out as exactly "{}", which shows that nothing of the dropped one
    // was kept.
    const std::string next = std::string("{}") + std::string(2, '\0');
    connection.AssembleFrames(reinterpret_cast<const uint8_t*>(next.data()), next.size());
    EXPECT_EQ(Frames(), std::vector<std::string>{"{}"});
}

TEST_F(ConnectionTest, ConnectsReceivesAndBreaksWhenTheServerCloses) {
    FakeGameServer server;
    Connection connection(Local(server.Port()));
    Watch(connection);
    ASSERT_TRUE(connection.ConenctIP4());
    // Both ends are awaited, because the server can send only once it holds the accepted socket.
    ASSERT_TRUE(FramesUntil([&] { return server.Accepted() && connection.isConnected(); }));
    const std::string z(1, '\0');
    server.Send("{\"a\":1}" + z + z + "{\"b\"");
    ASSERT_TRUE(FramesUntil([&] { return Frames().size() == 1; }));
    server.Send(":2}" + z + z);
    ASSERT_TRUE(FramesUntil([&] { return Frames().size() == 2; }));
    EXPECT_EQ(Frames()[1], "{\"b\":2}");
    // The frames run between the two sends give the worker time to read the first zero by itself.
    server.Send("A" + z);
    for (int i = 0; i < 5; ++i)
        Frame();
    server.Send(z);
    ASSERT_TRUE(FramesUntil([&] { return Frames().size() == 3; }));
    EXPECT_EQ(Frames()[2], "A") << "a terminator split over two reads ends one frame";

    server.CloseClient();
    ASSERT_TRUE(FramesUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (std::vector{ConnectionState::connecting, ConnectionState::connected,
                                  ConnectionState::broken}));
    EXPECT_FALSE(connection.isConnected());
}

TEST_F(ConnectionTest, ARefusedConnectFailsAndARemovedConnectionGoesQuiet) {
    int port = 0;
    {
        // The server exists just long enough to supply a port, and once it is destroyed nothing
        // listens there.
        FakeGameServer closed;
        port = closed.Port();
    }
    Connection connection(Local(port));
    Watch(connection);
    // True means only that the attempt has started. The refusal comes later as a state, after
    // connecting.
    ASSERT_TRUE(connection.ConenctIP4());
    ASSERT_TRUE(FramesUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.back(), ConnectionState::connectionFailed);

    connection.Remove();
    Frame();
    Frame();
    EXPECT_EQ(heard.back(), ConnectionState::notConnected);
    EXPECT_EQ(connection.connectionState(), ConnectionState::notConnected);
}

TEST_F(ConnectionTest, ThreeFailingReceivesKeepTheLineAndTheFourthBreaksIt) {
    FakeGameServer server;
    Connection connection(Local(server.Port()));
    Watch(connection);
    // Atomic because the worker thread counts while the main thread reads.
    std::atomic<int> calls{0};
    // Replaces the handler set by Watch, and does so before connecting, while no worker is
    // receiving.
    connection.onMessageReceived = [&](std::vector<uint8_t>) {
        ++calls;
        throw std::runtime_error("bad frame");
    };
    testing_support::ExpectLog expected(core::LogLevel::Warning, "Socket Exception", 4);
    ASSERT_TRUE(connection.ConenctIP4());
    ASSERT_TRUE(FramesUntil([&] { return server.Accepted() && connection.isConnected(); }));
    for (int i = 1; i <= 3; ++i) {
        server.SendFrame("{}");
        // The count goes up before the throw and the error weight after it, so both are awaited.
        // Each failure adds 10: three make 30 and keep the line, and the fourth breaks it.
        ASSERT_TRUE(FramesUntil([&] { return calls == i && connection.errorCount() == 10 * i; }));
        EXPECT_TRUE(connection.isConnected());
    }
    server.SendFrame("{}");
    ASSERT_TRUE(FramesUntil([&] { return connection.connectionState() == ConnectionState::broken; }));
    EXPECT_EQ(calls, 4);
}

TEST_F(ConnectionTest, ConnectingAgainReplacesTheLineWithoutBreakingIt) {
    FakeGameServer server;
    Connection connection(Local(server.Port()));
    Watch(connection);
    ASSERT_TRUE(connection.ConenctIP4());
    ASSERT_TRUE(FramesUntil([&] { return server.Accepts() == 1 && heard.size() == 2; }));
    ASSERT_TRUE(connection.ConenctIP4());
    // The fake server takes a second connection only after its read on the first has ended, so two
    // accepts also show that the old line was closed.
    ASSERT_TRUE(FramesUntil([&] { return server.Accepts() == 2 && heard.size() == 4; }));
    // Ten more frames give a late broken state from the old line time to show up.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(heard, (std::vector{ConnectionState::connecting, ConnectionState::connected,
                                  ConnectionState::connecting, ConnectionState::connected}));
    server.SendFrame("{}");
    ASSERT_TRUE(FramesUntil([&] { return Frames().size() == 1; }));
}

TEST_F(ConnectionTest, AnAddressThatIsNoAddressFailsTheAttempt) {
    Connection connection({"not an address", "", 1, false});
    testing_support::ExpectLog expected(core::LogLevel::Warning, "Socket init exception");
    // A malformed address fails right in the call, unlike a refused connect, and leaves the state
    // as it was.
    EXPECT_FALSE(connection.ConenctIP4());
    EXPECT_EQ(connection.connectionState(), ConnectionState::notConnected);
}

TEST_F(ConnectionTest, ChangingToTheCurrentStateRaisesNothing) {
    FakeGameServer server;
    Connection connection(Local(server.Port()));
    Watch(connection);
    // A connection that was never opened is already notConnected, so removing it changes nothing.
    // The two frames would deliver a notification if one had been raised.
    connection.Remove();
    Frame();
    Frame();
    EXPECT_TRUE(heard.empty());
}

} // namespace
