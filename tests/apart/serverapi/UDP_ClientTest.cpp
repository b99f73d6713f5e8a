// The datagram client over loopback UDP: the builder's layout and check, reads
// bounded by the datagram, strangers, short and forged datagrams dropped, and the
// buffer pool.
#include "apart/serverapi/UDP_Client.h"
#include "apart/net/Sockets.h"
#include "apart/serverapi/Datagramm.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using namespace Nimbra::Net::Sockets;

// The client and the builders must agree on this code. Datagrams built with kCode + 1 have the
// right form and still fail the check.
constexpr uint32_t kCode = 0xC0DE;

TEST(DatagramTest, TheBuilderWritesTheHeaderFieldsAndAStableCheck) {
    DatagrammBuilder builder(0);
    builder.Reset();
    builder.SetType(5).WriteInt32(1);
    const auto first = builder.GetDatargamm(0x0102030405060708ull, kCode);
    // 8 bytes of number, 2 of check, 1 of type and 4 of the integer make 15. The number and the
    // integer are stored low byte first.
    ASSERT_EQ(builder.GetLength(), 15);
    const std::vector<uint8_t> bytes(first.begin(), first.begin() + 15);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(bytes[10], 5);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 11, bytes.end()), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_TRUE(DatagramValid(bytes, kCode));
    EXPECT_FALSE(DatagramValid(bytes, kCode + 1));
    // The same content, number and code must give the same two check bytes, 8 and 9, when built
    // again.
    const auto again = builder.GetDatargamm(0x0102030405060708ull, kCode);
    EXPECT_EQ(again[8], bytes[8]);
    EXPECT_EQ(again[9], bytes[9]);
    std::vector<uint8_t> flipped = bytes;
    // Byte 12 lies inside the integer, so one changed bit there shows that the check covers the
    // payload and not just the header.
    flipped[12] ^= 1;
    EXPECT_FALSE(DatagramValid(flipped, kCode));

    DatagrammBuilder full(1);
    full.Reset();
    // Fills the buffer with as many 8-byte values as fit after the header. Fewer than 8 bytes are
    // left, so the next write must throw instead of running past the end.
    for (int i = 0; i < (DatagrammBuilder::kSize - kDatagramHeader) / 8; ++i)
        full.WriteUInt64(1);
    EXPECT_THROW(full.WriteUInt64(1), std::out_of_range);
}

TEST(DatagramTest, ReadsStopAtTheDatagramsLength) {
    DatagrammBuilder builder(0);
    builder.Reset();
    builder.SetType(12).WriteShort(-2).WriteByte(9);
    const auto& data = builder.GetDatargamm(1, kCode);
    // The builder hands out its whole buffer, so the span is cut to the written length. Without
    // the cut, the third read would find leftover bytes and not throw.
    InDatagram in(std::span<const uint8_t>(data.data(), static_cast<size_t>(builder.GetLength())));
    EXPECT_EQ(in.type, 12);
    EXPECT_EQ(in.ReadShort(), -2);
    EXPECT_EQ(in.ReadByte(), 9);
    EXPECT_THROW(in.ReadByte(), std::out_of_range);
    // Once set, the mark stays: passing false later does not clear it.
    in.processed(true);
    in.processed(false);
    EXPECT_TRUE(in.processed());
}

class UdpClientTest : public testing::Test {
protected:
    // The server binds first, because port 0 lets the system choose and the client needs the
    // result. The handler is in place before the client binds, so no datagram can arrive unheard.
    void SetUp() override {
        server.Bind({"127.0.0.1", 0});
        client.OnDatagrammReceived.Add([this](const UDP_Client::Buffer& buffer, int count) {
            // The handler can run on another thread than the test, hence the lock. It copies just
            // count bytes, since the buffer may be longer than the datagram.
            std::lock_guard lock(mutex);
            received.emplace_back(buffer->begin(), buffer->begin() + count);
        });
        client.Bind("127.0.0.1", server.LocalEndPoint().port);
    }
    size_t Received() {
        std::lock_guard lock(mutex);
        return received.size();
    }
    // Polls for up to 5 seconds and succeeds with count or more. The caller must not hold the
    // mutex, which Received locks on each turn.
    bool WaitFor(size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Received() < count)
            if (std::chrono::steady_clock::now() > until)
                return false;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    // Equal arguments give equal bytes, which lets a test compare an arrived datagram with a newly
    // built one.
    std::vector<uint8_t> Datagram(uint8_t type, uint32_t code = kCode) {
        DatagrammBuilder builder(0);
        builder.Reset();
        builder.SetType(type).WriteInt32(type);
        const auto& data = builder.GetDatargamm(7, code);
        return std::vector<uint8_t>(data.begin(), data.begin() + builder.GetLength());
    }
    EndPoint ClientAt() { return {"127.0.0.1", client.LocalEndPoint().port}; }

    UdpSocket server;
    UDP_Client client{kCode};
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> received;
};

TEST_F(UdpClientTest, OnlyWellFormedDatagramsOfTheServerArrive) {
    UdpSocket stranger;
    stranger.Bind({"127.0.0.1", 0});
    // Four datagrams to drop go first: a valid one from another socket, one with the wrong code,
    // one shorter than the header and one of 2000 filler bytes. The good one follows last.
    ASSERT_TRUE(stranger.SendToNow(Datagram(20), ClientAt()));
    ASSERT_TRUE(server.SendToNow(Datagram(21, kCode + 1), ClientAt()));
    ASSERT_TRUE(server.SendToNow(std::vector<uint8_t>{1, 2, 3}, ClientAt()));
    ASSERT_TRUE(server.SendToNow(std::vector<uint8_t>(2000, 0xAB), ClientAt()));
    ASSERT_TRUE(server.SendToNow(Datagram(22), ClientAt()));
    ASSERT_TRUE(WaitFor(1));
    // WaitFor returns at the first arrival, so this pause gives a wrongly accepted datagram time
    // to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard lock(mutex);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], Datagram(22));
}

TEST_F(UdpClientTest, TheClientSendsToTheServerAndRemovesOnce) {
    std::array<uint8_t, 64> inbox{};
    std::promise<size_t> got;
    // The receive is set up before the client sends. The inbox and the promise must outlive it, as
    // its callback fills them later.
    server.ReceiveFrom(inbox, [&](SocketResult, size_t n, EndPoint) { got.set_value(n); });
    const std::vector<uint8_t> datagram = Datagram(30);
    client.SendDatagramm(datagram, static_cast<int>(datagram.size()));
    auto future = got.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(future.get(), datagram.size());
    client.Remove();
    EXPECT_THROW(client.Remove(), std::logic_error);
}

TEST_F(UdpClientTest, PooledBuffersComeFirstAndReleasedOnesReturnUpToTheCap) {
    EXPECT_EQ(client.FreeCount(), 49u) << "one buffer waits for the first datagram";
    for (size_t i = 1; i <= 300; ++i) {
        // Sending one at a time keeps the socket's queue short, since UDP may drop datagrams from
        // a burst and the count would never be reached.
        ASSERT_TRUE(server.SendToNow(Datagram(40), ClientAt()));
        ASSERT_TRUE(WaitFor(i));
    }
    EXPECT_EQ(client.FreeCount(), 0u);
    EXPECT_EQ(client.UsedCount(), 300u);
    client.ReleaseAllBuffers();
    EXPECT_EQ(client.UsedCount(), 0u);
    // The 300 released buffers meet an empty pool. It takes them until it holds one more than
    // kMaxFree, and the rest are let go.
    EXPECT_EQ(client.FreeCount(), UDP_Client::kMaxFree + 1);
}

} // namespace
