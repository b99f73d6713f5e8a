/*
 * Carries byte messages between the server and its clients, either by direct calls within one
 * process or over UDP. On the server side, incoming messages wait in ReceiveQueue until
 * GetNewMessage takes one, while outgoing images go through SetDataBuffer, which calls SendMessage
 * for each registered connection. The client sides keep a queue of received packets, read by
 * GetReceivedData. Connections are keyed by end point, and ConnectionKeys is a snapshot of those
 * keys rebuilt when the map changes. The socket variants need Init before they can send or
 * receive.
 */
#include "apart/netcore/core/Transports.h"

#include "core/Log.h"

namespace Tarvok::Core::Battle {

namespace {
// Used for a client registered without a destination; two such clients share this key, so the
// second counts as already known.
const EndPoint kLoopbackClient{"127.0.0.1", 1050};
const EndPoint kLoopbackAny{"127.0.0.1", 0};
// A client message's header; anything shorter carries nothing.
constexpr size_t kMinMessage = 7;
} // namespace

void ClientConnection::UpdateConnection(float newTime, int port) {
    if (port >= 0 && Destination) Destination->port = static_cast<uint16_t>(port);
    LastTransmission = newTime;
}

AServerSide::AServerSide() = default;

void AServerSide::Init() {
    Connections.clear();
    RefreshKeys();
}

void AServerSide::RefreshKeys() {
    ConnectionKeys.clear();
    for (const auto& [key, connection] : Connections)
        ConnectionKeys.push_back(key);
}

// Returns true only for an end point not registered at the moment; a known one keeps its stored
// ClientConnection and the passed object isn't added.
bool AServerSide::RegisterConnection(std::shared_ptr<ClientConnection> client, float updTime) {
    if (!client->Destination) client->Destination = kLoopbackClient;
    auto found = Connections.find(*client->Destination);
    if (found != Connections.end()) {
        ClientConnection& known = *found->second;
        if (!(updTime > 0 && updTime < known.LastTransmission + timeOut))
            known.UpdateConnection(updTime, client->Destination->port);
        return false;
    }
    client->LastTransmission = updTime;
    Connections.emplace(*client->Destination, std::move(client));
    RefreshKeys();
    return true;
}

void AServerSide::UnRegisterConnection(const ClientConnection& conn) {
    if (!conn.Destination) return;
    // Looked up by the connection's own Destination, which therefore has to equal the key it was
    // stored under.
    if (Connections.erase(*conn.Destination)) RefreshKeys();
}

std::shared_ptr<ClientConnection> AServerSide::FindConnection(const EndPoint& key) const {
    auto found = Connections.find(key);
    return found == Connections.end() ? nullptr : found->second;
}

void AServerSide::SetDataBuffer(std::span<const uint8_t> buffer) {
    // Copied: a send may not change the map, but the snapshot keeps the walk simple.
    const auto connections = Connections;
    for (const auto& [key, connection] : connections)
        SendMessage(buffer, *connection);
}

void AServerSide::ReceiveMessage(std::span<const uint8_t> buf, EndPoint source, IStateReceiver* client) {
    // The bytes are copied because the span may point into a receive buffer that the next datagram
    // overwrites. The client pointer is stored as is and not owned, so it must stay valid until
    // the message has been handled.
    ReceiveQueue.Enqueue(
        SReceiveBuffer{std::move(source), std::vector<uint8_t>(buf.begin(), buf.end()), client});
}

// Takes at most one message. An empty one is consumed yet returns false, just as an empty queue
// does. The client pointer is written only when a message was taken, so the caller has to set it
// beforehand.
bool AServerSide::GetNewMessage(std::vector<uint8_t>& result, EndPoint& source, IStateReceiver** client) {
    source = kLoopbackAny;
    result.clear();
    std::optional<SReceiveBuffer> message = ReceiveQueue.TryDequeue();
    if (!message) return false;
    if (message->Source) source = *message->Source;
    if (client) *client = message->Client;
    result = std::move(message->ReceiveBuffer);
    return !result.empty();
}

void DirectServerSide::SendMessage(std::span<const uint8_t> buf, ClientConnection& dest) {
    if (dest.Client) dest.Client->ReceiveStateByDirect(buf);
}

void DirectServerSide::Update(float, std::span<const uint8_t> stateImage) {
    if (!stateImage.empty()) SetDataBuffer(stateImage);
}

SocketServerSide::SocketServerSide(std::string address, uint16_t port, size_t packetSize)
    : address_(std::move(address))
    , port_(port)
    , buffer_(packetSize) {}

// Closed before the other members go, since the receive completion uses buffer_ and the queue.
SocketServerSide::~SocketServerSide() { listener.reset(); }

void SocketServerSide::Init() {
    AServerSide::Init();
    listener = std::make_unique<Nimbra::Net::Sockets::UdpSocket>();
    listener->Bind({address_, port_});
    Listen();
}

EndPoint SocketServerSide::LocalEndPoint() const { return listener ? listener->LocalEndPoint() : EndPoint{}; }

void SocketServerSide::Listen() { Listen(listener.get()); }

// The socket outlives its completions, so they hold it rather than the member.
void SocketServerSide::Listen(Nimbra::Net::Sockets::UdpSocket* socket) {
    // One buffer serves all receives: the next begins only after ReceiveMessage has copied the
    // bytes out. A 6-byte datagram is dropped, a 7-byte one queued.
    socket->ReceiveFrom(buffer_,
                        [this, socket](Nimbra::Net::Sockets::SocketResult result, size_t n, EndPoint from) {
                            // Only the bytes that arrived are queued, and listening goes on after a failure.
                            if (result.error.empty() && n >= kMinMessage)
                                ReceiveMessage(std::span<const uint8_t>(buffer_.data(), n), std::move(from));
                            if (socket->IsOpen()) Listen(socket);
                        });
}

void SocketServerSide::SendMessage(std::span<const uint8_t> buf, ClientConnection& dest) {
    if (!listener || !dest.Destination) return;
    listener->SendTo(std::vector<uint8_t>(buf.begin(), buf.end()), *dest.Destination, nullptr);
}

void SocketServerSide::Update(float dTime, std::span<const uint8_t> stateImage) {
    serverTime += dTime;
    // The snapshot is refreshed by each removal, so the walk stays on the next key.
    for (size_t i = 0; i < ConnectionKeys.size();) {
        auto connection = FindConnection(ConnectionKeys[i]);
        // Silence is measured on serverTime, the sum of the tick lengths. If timeOut were 5, a
        // connection last marked at 2 would stay at 7 and go once the sum passes 7. This runs
        // before the send, so expired clients don't get the new image.
        if (connection && connection->LastTransmission + timeOut < serverTime)
            UnRegisterConnection(*connection);
        else
            ++i;
    }
    if (!stateImage.empty()) SetDataBuffer(stateImage);
}

bool DirectClientSide::GetReceivedData(std::vector<uint8_t>& result) {
    std::optional<std::vector<uint8_t>> packet = ReceiveQueue.TryDequeue();
    if (!packet) {
        result.clear();
        return false;
    }
    result = std::move(*packet);
    return !result.empty();
}

void DirectClientSide::ReceiveStateByDirect(std::span<const uint8_t> packet) {
    ReceiveQueue.Enqueue(std::vector<uint8_t>(packet.begin(), packet.end()));
}

void DirectClientSide::SendMessage(std::vector<uint8_t> message) {
    // Passing this lets the server answer through ReceiveStateByDirect; the end point is the same
    // for every direct client and doesn't tell them apart.
    if (Server) Server->ReceiveMessage(message, kLoopbackAny, this);
}

SocketClientSide::SocketClientSide(EndPoint server, size_t packetSize)
    : server_(std::move(server))
    , buffer_(packetSize) {}

SocketClientSide::~SocketClientSide() { socket_.reset(); }

void SocketClientSide::Init() {
    socket_ = std::make_unique<Nimbra::Net::Sockets::UdpSocket>();
    // Port 0 lets the system pick a free one.
    socket_->Bind({"127.0.0.1", 0});
    Listen();
}

EndPoint SocketClientSide::LocalEndPoint() const { return socket_ ? socket_->LocalEndPoint() : EndPoint{}; }

void SocketClientSide::Listen() { Listen(socket_.get()); }

void SocketClientSide::Listen(Nimbra::Net::Sockets::UdpSocket* socket) {
    socket->ReceiveFrom(
        buffer_, [this, socket](Nimbra::Net::Sockets::SocketResult result, size_t n, EndPoint from) {
            // Datagrams from other senders are ignored, so server_ must match the address and port
            // the replies come from.
            if (result.error.empty() && n > 0 && from == server_)
                ReceiveQueue.Enqueue(
                    std::vector<uint8_t>(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(n)));
            if (socket->IsOpen()) Listen(socket);
        });
}

bool SocketClientSide::GetReceivedData(std::vector<uint8_t>& result) {
    std::optional<std::vector<uint8_t>> packet = ReceiveQueue.TryDequeue();
    if (!packet) {
        result.clear();
        return false;
    }
    result = std::move(*packet);
    return true;
}

void SocketClientSide::ReceiveStateByDirect(std::span<const uint8_t> packet) {
    ReceiveQueue.Enqueue(std::vector<uint8_t>(packet.begin(), packet.end()));
}

void SocketClientSide::SendMessage(std::vector<uint8_t> message) {
    if (socket_) socket_->SendTo(std::move(message), server_, nullptr);
}

void BaseStateSender::SetDataBuffer(std::span<const uint8_t> buffer) {
    // A negative Port means none is set; nothing is sent until port, socket and destination are
    // all there.
    if (Port < 0 || !Socket || !Destination) return;
    Socket->SendToNow(buffer, {*Destination, static_cast<uint16_t>(Port)});
}

} // namespace Tarvok::Core::Battle
