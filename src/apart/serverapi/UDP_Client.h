#pragma once
// Sends datagrams to one server and receives its answers into pooled 1024-byte
// buffers. Receives run on the socket's worker thread; a datagram from another
// sender, shorter than a header or with a wrong check is dropped there. A buffer
// handed to a receiver stays its own until ReleaseAllBuffers.
#include "apart/net/Sockets.h"
#include "framework/events/Multicast.h"

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

namespace Nimbra::Net::Sockets {

class UDP_Client {
public:
    static constexpr size_t kBufferSize = 1024;
    static constexpr size_t kPooled = 50;
    static constexpr size_t kMaxFree = 256;
    using Buffer = std::shared_ptr<std::array<uint8_t, kBufferSize>>;

    explicit UDP_Client(uint32_t secretCode);
    ~UDP_Client();

    void Bind(const std::string& address, int port);
    void SendDatagramm(std::span<const uint8_t> data, int count);
    void ReleaseAllBuffers();
    // A second call throws std::logic_error "Remove already removed soket".
    void Remove();

    size_t FreeCount();
    size_t UsedCount();
    EndPoint LocalEndPoint() const;

    // Worker thread: the buffer and the number of bytes in it.
    Events::Multicast<const Buffer&, int> OnDatagrammReceived;

private:
    Buffer GetReceiveBuffer();
    void SwitchSoketToReceive();
    void DatagrammReceived(SocketResult result, size_t count, EndPoint from);

    uint32_t secretCode_;
    Buffer _currentReceiveBuffer;
    std::mutex _buffersLock;
    std::deque<Buffer> _freeBufferQueue;
    std::deque<Buffer> _usedBufferQueue;
    std::atomic<bool> removed_{false};
    std::mutex endPointLock_;
    EndPoint _serverEndpoint;
    // Completions reach the socket through this, which stays valid while its worker
    // runs, even while the owning pointer is being reset.
    UdpSocket* receiving_ = nullptr;
    // Last, so its worker joins before the rest goes.
    std::unique_ptr<UdpSocket> socket_;
};

} // namespace Nimbra::Net::Sockets
