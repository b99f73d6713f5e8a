/*
 * Keeps one receive pending on a UDP socket and hands subscribers the datagrams that come from the
 * server's endpoint and pass DatagramValid. Buffers circulate: one is taken from the free queue to
 * receive into, moves to the used queue when its datagram is handed out, and returns when
 * ReleaseAllBuffers is called. Each completed receive starts the next, so the chain runs until the
 * client is removed.
 */
#include "apart/serverapi/UDP_Client.h"

#include "apart/serverapi/Datagramm.h"
#include "framework/develop/DevTools.h"

#include <stdexcept>

namespace Nimbra::Net::Sockets {

UDP_Client::UDP_Client(uint32_t secretCode)
    : secretCode_(secretCode) {
    for (size_t i = 0; i < kPooled; ++i)
        _freeBufferQueue.push_back(std::make_shared<std::array<uint8_t, kBufferSize>>());
}

UDP_Client::~UDP_Client() {
    // Raised before the socket is destroyed, so a receive that completes meanwhile returns at once
    // and does not start another.
    removed_ = true;
    socket_.reset();
}

void UDP_Client::Bind(const std::string& address, int port) {
    {
        std::lock_guard lock(endPointLock_);
        _serverEndpoint = {address, static_cast<uint16_t>(port)};
    }
    // A later Bind only changes the server endpoint; the socket and its pending receive carry on.
    if (socket_) return;
    socket_ = std::make_unique<UdpSocket>();
    receiving_ = socket_.get();
    socket_->Bind({address.find(':') == std::string::npos ? "0.0.0.0" : "::", 0});
    SwitchSoketToReceive();
}

EndPoint UDP_Client::LocalEndPoint() const { return socket_ ? socket_->LocalEndPoint() : EndPoint{}; }

void UDP_Client::SendDatagramm(std::span<const uint8_t> data, int count) {
    if (!socket_ || removed_ || count < 0 || static_cast<size_t>(count) > data.size()) return;
    EndPoint to;
    {
        std::lock_guard lock(endPointLock_);
        // Copied so that the lock is not held during the send. The data is copied too, so the
        // caller may reuse its buffer straight away.
        to = _serverEndpoint;
    }
    socket_->SendTo(std::vector<uint8_t>(data.begin(), data.begin() + count), to, nullptr);
}

UDP_Client::Buffer UDP_Client::GetReceiveBuffer() {
    std::lock_guard lock(_buffersLock);
    // An empty pool allocates a new buffer instead of waiting for one to be released.
    if (_freeBufferQueue.empty()) return std::make_shared<std::array<uint8_t, kBufferSize>>();
    Buffer buffer = std::move(_freeBufferQueue.front());
    _freeBufferQueue.pop_front();
    return buffer;
}

void UDP_Client::SwitchSoketToReceive() {
    if (removed_) return;
    _currentReceiveBuffer = GetReceiveBuffer();
    receiving_->ReceiveFrom(*_currentReceiveBuffer, [this](SocketResult result, size_t count, EndPoint from) {
        DatagrammReceived(std::move(result), count, std::move(from));
    });
}

void UDP_Client::DatagrammReceived(SocketResult result, size_t count, EndPoint from) {
    if (removed_) return;
    // An error, an empty datagram, a foreign sender or a failed check all fall through to the end,
    // where receiving starts again.
    if (!result.error.empty()) {
        Develop::DevTools::Report("Soket error " + result.error, "", Develop::ReportLevel::error, "Common");
    } else if (count > 0) {
        bool fromServer;
        {
            std::lock_guard lock(endPointLock_);
            fromServer = from == _serverEndpoint;
        }
        const std::span<const uint8_t> bytes(_currentReceiveBuffer->data(), count);
        if (fromServer && DatagramValid(bytes, secretCode_)) {
            Buffer received = _currentReceiveBuffer;
            {
                std::lock_guard lock(_buffersLock);
                // Handlers may keep the buffer after they return, so it is listed as used and the
                // next receive takes another one.
                _usedBufferQueue.push_back(received);
            }
            try {
                OnDatagrammReceived.Invoke(received, static_cast<int>(count));
            } catch (const std::exception& e) {
                Develop::DevTools::Report(std::string("Datagramm process error ") + e.what(), "",
                                          Develop::ReportLevel::error, "Common");
            }
            SwitchSoketToReceive();
            return;
        }
    }
    // Nothing was handed out: the same buffer takes the next datagram.
    if (removed_) return;
    receiving_->ReceiveFrom(*_currentReceiveBuffer, [this](SocketResult r, size_t n, EndPoint f) {
        DatagrammReceived(std::move(r), n, std::move(f));
    });
}

void UDP_Client::ReleaseAllBuffers() {
    std::lock_guard lock(_buffersLock);
    while (!_usedBufferQueue.empty()) {
        // Above the limit a buffer is simply dropped from the queue, and its memory goes when the
        // last holder lets go.
        if (_freeBufferQueue.size() <= kMaxFree)
            _freeBufferQueue.push_back(std::move(_usedBufferQueue.front()));
        _usedBufferQueue.pop_front();
    }
}

void UDP_Client::Remove() {
    // The exchange lets exactly one caller through to close the socket, even when two call at
    // once; the other throws.
    if (removed_.exchange(true)) throw std::logic_error("Remove already removed soket");
    if (socket_) socket_->Close();
}

size_t UDP_Client::FreeCount() {
    std::lock_guard lock(_buffersLock);
    return _freeBufferQueue.size();
}

size_t UDP_Client::UsedCount() {
    std::lock_guard lock(_buffersLock);
    return _usedBufferQueue.size();
}

} // namespace Nimbra::Net::Sockets
