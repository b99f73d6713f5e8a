#pragma once
// The game server's one TCP connection. Frames both ways are JSON texts ended by two
// zero bytes. Receives run on the socket's worker thread, which joins the bytes into
// frames and hands each to the owner there; state changes are heard on the main
// thread, in order, through the "BeforeUpdate" queue.
#include "apart/net/Sockets.h"
#include "apart/serverapi/ConnectionTypes.h"
#include "apart/serverapi/MainThreadPost.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Nimbra::Network::ServerApi {

namespace Sockets = Net::Sockets;

class Connection {
public:
    enum class Protocol { IpV4 = 0, IpV6 = 1 };
    static constexpr size_t kReceiveSize = 16384;
    // A frame that grows past this without its terminator is dropped as an error.
    static constexpr size_t kMaxFrameBytes = 1 << 20;
    // Each non-socket receive error weighs this much; past kMaxErrorWeight the line breaks.
    static constexpr int kErrorWeight = 10;
    static constexpr int kMaxErrorWeight = 30;

    explicit Connection(ConenctionConfig config);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ConenctIP4();
    bool BindAndConnectByIpV6();
    void SendData(std::vector<uint8_t> bytes);
    void Remove();
    [[noreturn]] void RefreshSocket();

    bool isConnected() const;
    ConnectionState connectionState() const { return connectionState_; }
    int errorCount() const { return errorCount_; }

    // Called on the receiving worker thread with each complete frame.
    std::function<void(std::vector<uint8_t>)> onMessageReceived;
    Events::FEventHandler<ConnectionStateChanged> onConenctionStateChanged;

    // The frame assembler, open for tests: takes bytes as one receive would.
    void AssembleFrames(const uint8_t* bytes, size_t count);

private:
    bool Connect(Protocol protocol);
    void OnConencted(Sockets::SocketResult result);
    void StartReceive();
    void ReceiveEnd(Sockets::SocketResult result, size_t count);
    void BreakConnection();
    void ChangeConnectionState(ConnectionState newState);

    Protocol lastProtocol = Protocol::IpV4;
    std::atomic<bool> isBinded{false};
    ConenctionConfig config_;
    std::array<uint8_t, kReceiveSize> receiveBuffer{};
    std::vector<uint8_t> dataBuffer;
    std::atomic<int> errorCount_{0};
    std::atomic<bool> removed_{false};
    // Counts connection attempts, so a replaced socket's completions can be told apart.
    std::atomic<int> line_{0};
    std::mutex stateLock_;
    std::atomic<ConnectionState> connectionState_{ConnectionState::notConnected};
    std::shared_ptr<MainThreadPost> mainThread_;
    // Last, so it goes first: its worker joins before the rest is destroyed.
    std::unique_ptr<Sockets::TcpStream> socket_;
    // What completions use: valid while the worker runs, even as socket_ is reset.
    Sockets::TcpStream* stream_;
};

} // namespace Nimbra::Network::ServerApi
