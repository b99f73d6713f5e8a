#pragma once
// The byte paths between the cores: the server's transports (in process, or
// datagrams on a port) deliver each tick's packets to every registered connection and
// queue the clients' messages for the server thread; the client's transports queue
// the packets for the client thread and send its messages.
#include "apart/net/Sockets.h"
#include "apart/netcore/core/ConcurrentQueue.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tarvok::Core::Battle {

using Nimbra::Net::Sockets::EndPoint;

class IStateReceiver;

struct SReceiveBuffer {
    std::optional<EndPoint> Source;
    std::vector<uint8_t> ReceiveBuffer;
    // The in-process client a message came from, if any.
    IStateReceiver* Client = nullptr;
};

// What a client transport offers its core.
class IStateReceiver {
public:
    virtual ~IStateReceiver() = default;
    virtual void Init() = 0;
    virtual bool GetReceivedData(std::vector<uint8_t>& result) = 0;
    virtual void ReceiveStateByDirect(std::span<const uint8_t> stateImage) = 0;
    virtual void SendMessage(std::vector<uint8_t> message) = 0;
};

class ClientConnection;

// Sends one whole buffer to where the sender points.
class IStateSender {
public:
    virtual ~IStateSender() = default;
    virtual void SetDataBuffer(std::span<const uint8_t> buffer) = 0;
};

// Keeps the connections that the state goes out to.
class IStateSource {
public:
    virtual ~IStateSource() = default;
    // False when the destination was known already (it may have been refreshed).
    virtual bool RegisterConnection(std::shared_ptr<ClientConnection> client, float updTime) = 0;
    virtual void UnRegisterConnection(const ClientConnection& conn) = 0;
};

class ClientConnection {
public:
    ClientConnection(std::string addr, int port)
        : Destination(EndPoint{std::move(addr), static_cast<uint16_t>(port)}) {}
    explicit ClientConnection(IStateReceiver* client)
        : Client(client) {}
    void UpdateConnection(float newTime, int port);

    std::optional<EndPoint> Destination;
    float LastTransmission = 0;
    IStateReceiver* Client = nullptr;
};

// Sending a buffer means sending it to every registered connection.
class AServerSide : public IStateSender, public IStateSource {
public:
    static constexpr float kTimeOut = 3600;
    static constexpr size_t kMaxQueued = 1024;

    AServerSide();
    ~AServerSide() override = default;

    virtual void Init();
    bool RegisterConnection(std::shared_ptr<ClientConnection> client, float updTime) override;
    void UnRegisterConnection(const ClientConnection& conn) override;
    void SetDataBuffer(std::span<const uint8_t> buffer) override;
    virtual void SendMessage(std::span<const uint8_t> buf, ClientConnection& dest) = 0;
    // Queues a copy of the bytes; refused once the queue is full.
    void ReceiveMessage(std::span<const uint8_t> buf, EndPoint source, IStateReceiver* client = nullptr);
    bool GetNewMessage(std::vector<uint8_t>& result, EndPoint& source, IStateReceiver** client = nullptr);
    virtual void Update(float dTime, std::span<const uint8_t> stateImage) = 0;
    // The transport's clock, for registrations.
    virtual float Clock() const { return 0; }

    size_t ConnectionCount() const { return Connections.size(); }
    std::shared_ptr<ClientConnection> FindConnection(const EndPoint& key) const;

protected:
    void RefreshKeys();

    std::map<EndPoint, std::shared_ptr<ClientConnection>> Connections;
    std::vector<EndPoint> ConnectionKeys;
    float timeOut = kTimeOut;
    ConcurrentQueue<SReceiveBuffer> ReceiveQueue{kMaxQueued};
};

class DirectServerSide : public AServerSide {
public:
    void SendMessage(std::span<const uint8_t> buf, ClientConnection& dest) override;
    void Update(float dTime, std::span<const uint8_t> stateImage) override;
};

class SocketServerSide : public AServerSide {
public:
    // Listens on the address and port; port 0 lets the system pick one.
    SocketServerSide(std::string address, uint16_t port, size_t packetSize);
    ~SocketServerSide() override;
    void Init() override;
    void SendMessage(std::span<const uint8_t> buf, ClientConnection& dest) override;
    void Update(float dTime, std::span<const uint8_t> stateImage) override;
    float Clock() const override { return serverTime; }
    EndPoint LocalEndPoint() const;

private:
    void Listen();
    void Listen(Nimbra::Net::Sockets::UdpSocket* socket);

    std::string address_;
    uint16_t port_;
    std::vector<uint8_t> buffer_;
    float serverTime = 0;
    std::unique_ptr<Nimbra::Net::Sockets::UdpSocket> listener;
};

// The in-process partner of DirectServerSide.
class DirectClientSide : public IStateReceiver {
public:
    void Init() override {}
    bool GetReceivedData(std::vector<uint8_t>& result) override;
    void ReceiveStateByDirect(std::span<const uint8_t> packet) override;
    void SendMessage(std::vector<uint8_t> message) override;

    AServerSide* Server = nullptr;

private:
    ConcurrentQueue<std::vector<uint8_t>> ReceiveQueue{AServerSide::kMaxQueued};
};

// A client over datagrams: sends to the server's port, keeps only the server's packets.
class SocketClientSide : public IStateReceiver {
public:
    SocketClientSide(EndPoint server, size_t packetSize);
    ~SocketClientSide() override;
    void Init() override;
    bool GetReceivedData(std::vector<uint8_t>& result) override;
    void ReceiveStateByDirect(std::span<const uint8_t> packet) override;
    void SendMessage(std::vector<uint8_t> message) override;
    EndPoint LocalEndPoint() const;

private:
    void Listen();
    void Listen(Nimbra::Net::Sockets::UdpSocket* socket);

    EndPoint server_;
    std::vector<uint8_t> buffer_;
    ConcurrentQueue<std::vector<uint8_t>> ReceiveQueue{AServerSide::kMaxQueued};
    std::unique_ptr<Nimbra::Net::Sockets::UdpSocket> socket_;
};

// Sends whole buffers to one address on a socket it is given; nothing in the core uses it.
class BaseStateSender : public IStateSender {
public:
    void SetDataBuffer(std::span<const uint8_t> buffer) override;

    std::optional<std::string> Destination;
    int Port = -1;
    Nimbra::Net::Sockets::UdpSocket* Socket = nullptr;
};

} // namespace Tarvok::Core::Battle
