#pragma once
// Stream and datagram sockets with asynchronous connect, send and receive. Each socket
// runs its completions on a worker thread of its own, which it joins when closed or
// destroyed, so a completion never outlives its socket. Addresses are numeric IPv4 or
// IPv6 texts; nothing here resolves names.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Nimbra::Net::Sockets {

struct EndPoint {
    std::string address;
    uint16_t port = 0;
    friend bool operator==(const EndPoint&, const EndPoint&) = default;
    friend auto operator<=>(const EndPoint&, const EndPoint&) = default;
};

// The outcome of one socket call: an empty message is success.
struct SocketResult {
    std::string error;
    // The peer closed the stream (a receive of zero bytes).
    bool closed = false;
    explicit operator bool() const { return error.empty() && !closed; }
};

class TcpStream {
public:
    TcpStream();
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // Creates and binds the socket (any address, port 0); waits for the worker, so never
    // from one of its completions. Throws
    // std::runtime_error when the system refuses.
    void Open(bool ipV6);
    bool IsOpen() const;
    // The completions run on the socket's worker thread.
    void Connect(const EndPoint& server, std::function<void(SocketResult)> done);
    // Reads whatever arrives, up to the buffer's size; the buffer must outlive the call.
    void Receive(std::span<uint8_t> buffer, std::function<void(SocketResult, size_t)> done);
    void Send(std::vector<uint8_t> bytes, std::function<void(SocketResult)> done);
    // Closes the socket; pending calls complete with an error. The worker keeps running.
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class UdpSocket {
public:
    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Binds to the address and port (port 0: the system picks). Throws std::runtime_error.
    void Bind(const EndPoint& local);
    bool IsOpen() const;
    EndPoint LocalEndPoint() const;
    void ReceiveFrom(std::span<uint8_t> buffer, std::function<void(SocketResult, size_t, EndPoint)> done);
    void SendTo(std::vector<uint8_t> bytes, const EndPoint& to, std::function<void(SocketResult)> done);
    // Waits for the send; never from one of this socket's own completions.
    SocketResult SendToNow(std::span<const uint8_t> bytes, const EndPoint& to);
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether the system can make IPv6 sockets.
bool IpV6Supported();
// Whether the text is a numeric IPv4 or IPv6 address.
bool IsNumericAddress(const std::string& text);

} // namespace Nimbra::Net::Sockets
