/*
 * Drives the socket through a chain of completions: Connect leads to OnConencted, which starts a
 * receive, and each ReceiveEnd feeds the assembler and asks for the next one. Each completion
 * carries the attempt number it was started under and does nothing once line_ has moved on. A
 * break ends the chain, and nothing here reconnects; the owner has to call a connect method again.
 * State changes go through ChangeConnectionState, which stores the new state at once and lets
 * listeners hear it later.
 */
#include "apart/serverapi/Connection.h"

#include "core/Log.h"
#include "framework/develop/DevTools.h"
#include "framework/events/EvensExtention.h"
#include "framework/statistic/MetricsController.h"

#include <stdexcept>

namespace Nimbra::Network::ServerApi {

using Develop::DevTools;
using Develop::ReportLevel;

const char* StateName(ConnectionState state) {
    switch (state) {
    case ConnectionState::notConnected:
        return "notConnected";
    case ConnectionState::connectionFailed:
        return "connectionFailed";
    case ConnectionState::connected:
        return "connected";
    case ConnectionState::connecting:
        return "connecting";
    case ConnectionState::lost:
        return "lost";
    case ConnectionState::broken:
        return "broken";
    }
    return "?";
}

// The stream pointer is taken from socket_, which works because members are initialized in
// declaration order and socket_ is declared before stream_.
Connection::Connection(ConenctionConfig config)
    : config_(std::move(config))
    , mainThread_(MainThreadPost::Start("ConnetcionStateChanged"))
    , socket_(std::make_unique<Sockets::TcpStream>())
    , stream_(socket_.get()) {
    dataBuffer.reserve(kReceiveSize);
}

// The order matters: the flag turns late completions away, Stop discards posted state changes that
// hold a bare pointer to this object, and only then does the socket go.
Connection::~Connection() {
    removed_ = true;
    mainThread_->Stop();
    socket_.reset();
}

// Reads the atomic once, so both comparisons judge the same state. A lost line still counts as
// connected, and receiving goes on in it.
bool Connection::isConnected() const {
    const ConnectionState state = connectionState_;
    return state == ConnectionState::connected || state == ConnectionState::lost;
}

bool Connection::ConenctIP4() { return Connect(Protocol::IpV4); }

// Without IPv6 support this returns false before the socket, the attempt number or the state is
// touched; only lastProtocol has changed.
bool Connection::BindAndConnectByIpV6() {
    lastProtocol = Protocol::IpV6;
    if (!Sockets::IpV6Supported()) return false;
    return Connect(Protocol::IpV6);
}

// True means only that the attempt has started; its outcome arrives later as a state change.
// Exceptions from opening, checking the address or starting the connect are reported and become
// false.
bool Connection::Connect(Protocol protocol) {
    lastProtocol = protocol;
    const bool v6 = protocol == Protocol::IpV6;
    // Completions of a socket replaced from here on are stale and ignored.
    const int line = ++line_;
    try {
        // A socket still connected is replaced, so the attempt starts clean.
        if (!isBinded || isConnected()) {
            stream_->Open(v6);
            isBinded = true;
        }
        const Sockets::EndPoint server{v6 ? config_.addresV6 : config_.addresV4,
                                       static_cast<uint16_t>(config_.port)};
        // Checked before the state moves, so a bad setting leaves the line as it was.
        if (!Sockets::IsNumericAddress(server.address))
            throw std::invalid_argument("the server address is no address");
        if (!v6) core::Log::Message("Begin connect ip4");
        ChangeConnectionState(ConnectionState::connecting);
        stream_->Connect(server, [this, line](Sockets::SocketResult result) {
            if (line == line_) OnConencted(std::move(result));
        });
        return true;
    } catch (const std::exception& e) {
        DevTools::Report(std::string("Socket init exception. ") + e.what(), "", ReportLevel::warning,
                         "Common");
        return false;
    }
}

void Connection::OnConencted(Sockets::SocketResult result) {
    core::Log::Message(std::string(" OnConencted IAsyncResult ") + (removed_ ? "True" : "False"));
    if (removed_) return;
    ConnectionState next = ConnectionState::connected;
    if (!result) {
        core::Log::Message(" ConenctionException " + result.error);
        next = ConnectionState::connectionFailed;
    }
    // Bytes of a frame cut by an earlier break must not lead this line's first frame; the
    // assembler's thread clears them before the first receive.
    dataBuffer.clear();
    // The new state is stored before the listeners' action is posted, so a failure in posting is
    // reported and the receive below can still start.
    try {
        ChangeConnectionState(next);
    } catch (const std::exception& e) {
        DevTools::Report(std::string("Socket on ChangeConnectionState error ") + e.what() + "\n\n" +
                             core::StackText(),
                         "", ReportLevel::warning, "Common");
    }
    // Called after a failed attempt too; StartReceive then returns at once, because
    // connectionFailed does not count as connected.
    StartReceive();
}

// Only one receive is outstanding on a line: the next is requested after AssembleFrames has copied
// the bytes out, so receiveBuffer can be reused.
void Connection::StartReceive() {
    if (removed_ || !isConnected()) return;
    stream_->Receive(receiveBuffer, [this, line = line_.load()](Sockets::SocketResult result, size_t n) {
        if (line == line_) ReceiveEnd(std::move(result), n);
    });
}

void Connection::ReceiveEnd(Sockets::SocketResult result, size_t count) {
    if (removed_) return;
    if (!result.error.empty()) {
        const std::string error = result.error;
        // Metrics are sent from the main thread. The error text is captured by value, since the
        // result is gone by the time the action runs.
        mainThread_->Post([error] {
            Statistic::MetricsController::LogCustomEvent(
                "Connection", Statistic::CustomEventParam("Connection error", std::string("socketExeption")));
            Statistic::MetricsController::LogError("Connection", "Connection error: cannot connect to server",
                                                   error);
        });
        BreakConnection();
        return;
    }
    // The peer closing the line breaks it without an error report.
    if (result.closed || count == 0) {
        BreakConnection();
        return;
    }
    try {
        AssembleFrames(receiveBuffer.data(), count);
    } catch (const std::exception& e) {
        // Reached when the receiver throws or a frame grows too long. From zero, three such errors
        // bring the count to 30 and receiving goes on; the fourth makes 40 and breaks the line.
        errorCount_ += kErrorWeight;
        DevTools::Report("Socket Exception", std::string("Socket Exception ") + e.what() + "\n" + e.what(),
                         ReportLevel::warning, "Common");
    }
    if (errorCount_ <= kMaxErrorWeight)
        StartReceive();
    else
        BreakConnection();
}

// Appends the bytes and cuts out each frame that is complete. For 41 42 00 00 43 it hands over 41
// 42 and keeps 43 for the next call. A terminator split between two receives is still found,
// because the kept bytes are scanned again together with the new ones.
void Connection::AssembleFrames(const uint8_t* bytes, size_t count) {
    dataBuffer.insert(dataBuffer.end(), bytes, bytes + count);
    size_t start = 0;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty buffer.
    for (size_t i = 0; i + 1 < dataBuffer.size(); ++i) {
        if (dataBuffer[i] != 0 || dataBuffer[i + 1] != 0) continue;
        std::vector<uint8_t> frame(dataBuffer.begin() + static_cast<std::ptrdiff_t>(start),
                                   dataBuffer.begin() + static_cast<std::ptrdiff_t>(i));
        // Together with the loop's own increment this steps over both zeros, so the second one
        // cannot pair with a following zero. Four zeros in a row therefore end two frames, the
        // second of them empty.
        start = i + 2;
        ++i;
        // The frame leaves the buffer before the receiver runs, so a throwing receiver
        // cannot make it arrive twice.
        if (onMessageReceived) {
            try {
                onMessageReceived(std::move(frame));
            } catch (...) {
                // Frames behind the failed one stay in the buffer and are handed over on the next
                // call.
                dataBuffer.erase(dataBuffer.begin(), dataBuffer.begin() + static_cast<std::ptrdiff_t>(start));
                throw;
            }
        }
    }
    dataBuffer.erase(dataBuffer.begin(), dataBuffer.begin() + static_cast<std::ptrdiff_t>(start));
    // What is left here has no terminator yet, so the limit applies to one unfinished frame and
    // not to a large receive made of many short ones.
    if (dataBuffer.size() > kMaxFrameBytes) {
        dataBuffer.clear();
        throw std::length_error("frame over " + std::to_string(kMaxFrameBytes) + " bytes without its end");
    }
}

// Adds no terminator: the caller's bytes must already end in the two zeros. A failed send breaks
// the line only if that line is still the current one.
void Connection::SendData(std::vector<uint8_t> bytes) {
    if (removed_) return;
    stream_->Send(std::move(bytes), [this, line = line_.load()](Sockets::SocketResult result) {
        if (!result && !removed_ && line == line_) BreakConnection();
    });
}

void Connection::BreakConnection() {
    isBinded = false;
    stream_->Close();
    ChangeConnectionState(ConnectionState::broken);
}

// Final, since removed_ is never cleared: later completions, receives and sends return early. The
// inbox still runs, so listeners hear notConnected.
void Connection::Remove() {
    removed_ = true;
    stream_->Close();
    ChangeConnectionState(ConnectionState::notConnected);
}

void Connection::RefreshSocket() {
    isBinded = false;
    throw std::logic_error("need free socket");
}

void Connection::ChangeConnectionState(ConnectionState newState) {
    std::lock_guard lock(stateLock_);
    const ConnectionState current = connectionState_;
    core::Log::Message(std::string("ChangeConnectionState ") + StateName(newState) + "  " +
                       StateName(current));
    // A repeated state posts nothing, so breaking an already broken line raises no second event.
    if (newState == current) return;
    connectionState_ = newState;
    // Posted under the lock, so the main thread hears the changes in their order.
    mainThread_->Post([this, newState] {
        // The event carries the state captured when the change was made, as connectionState_ may
        // have moved on by then. If connecting and connected both happen within one frame,
        // listeners hear both.
        ConnectionStateChanged e(newState);
        Events::EvensExtention::Execute(onConenctionStateChanged, e);
    });
}

} // namespace Nimbra::Network::ServerApi
