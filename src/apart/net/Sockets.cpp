// The only source that sees Asio. Every call on a socket is posted to its own
// single-threaded context, so the socket is touched by one thread only.
#include "apart/net/Sockets.h"

#include <asio.hpp>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace Nimbra::Net::Sockets {

namespace {

// End of stream means the peer finished sending, so it is reported as `closed` with no error text.
// Success leaves both fields at their defaults.
SocketResult ResultOf(const asio::error_code& error) {
    SocketResult result;
    if (error == asio::error::eof)
        result.closed = true;
    else if (error)
        result.error = error.message();
    return result;
}

asio::ip::address ParseAddress(const std::string& text) {
    asio::error_code error;
    asio::ip::address address = asio::ip::make_address(text, error);
    // The address is a setting and stays out of messages that may be logged.
    if (error) throw std::runtime_error("not a numeric address");
    return address;
}

EndPoint ToEndPoint(const asio::ip::udp::endpoint& e) { return {e.address().to_string(), e.port()}; }

// A context with one worker thread that runs until the owner goes.
struct Worker {
    // The order of these members matters: the thread starts running `io` as soon as it is
    // constructed, so the context and its guard must already exist.
    asio::io_context io;
    // Without the guard, run() would return as soon as it found nothing to do, and later posts
    // would never execute.
    asio::executor_work_guard<asio::io_context::executor_type> guard{io.get_executor()};
    std::thread thread{[this] { io.run(); }};

    // Releasing the guard lets run() return once the queued work and pending operations are
    // finished. A second call finds the thread no longer joinable and returns.
    void Stop() {
        guard.reset();
        if (!thread.joinable()) return;
        // A thread cannot join itself, so this case needs its own way out.
        if (std::this_thread::get_id() == thread.get_id()) {
            // Destroyed from one of its own completions: the context ends by itself.
            io.stop();
            thread.detach();
        } else {
            thread.join();
        }
    }
};

} // namespace

// The socket is declared after the worker, so it is destroyed before the context it belongs to.
struct TcpStream::Impl {
    Worker worker;
    asio::ip::tcp::socket socket{worker.io};
    // Atomic because Close and IsOpen use it on the caller's thread while Open sets it on the
    // worker.
    std::atomic<bool> open{false};
};

TcpStream::TcpStream()
    : impl_(std::make_unique<Impl>()) {}

TcpStream::~TcpStream() {
    // Close must come before Stop: it cancels pending operations, whose callbacks then run with an
    // error. Otherwise the join could wait on a read that never ends.
    Close();
    impl_->worker.Stop();
}

// Posts the work and waits for its result, which is why the promise can be captured by reference.
// Calling this from a completion would block the worker that has to do the work. Failure is thrown
// on the caller's thread.
void TcpStream::Open(bool ipV6) {
    // Opening happens before any other call, so it may run on the caller's thread.
    std::promise<std::string> done;
    asio::post(impl_->worker.io, [this, ipV6, &done] {
        asio::error_code error;
        Impl& s = *impl_;
        // Opening again first closes the old socket, since open() fails on one that is already
        // open.
        if (s.socket.is_open()) s.socket.close(error);
        const auto protocol = ipV6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4();
        s.socket.open(protocol, error);
        // Port 0 lets the system choose a free local port.
        if (!error) s.socket.bind(asio::ip::tcp::endpoint(protocol, 0), error);
        s.open = !error;
        done.set_value(error ? error.message() : std::string());
    });
    const std::string error = done.get_future().get();
    if (!error.empty()) throw std::runtime_error(error);
}

bool TcpStream::IsOpen() const { return impl_->open; }

// A malformed address throws here on the caller's thread, before anything is posted; a failed
// connection is reported through `done` on the worker thread.
void TcpStream::Connect(const EndPoint& server, std::function<void(SocketResult)> done) {
    asio::ip::tcp::endpoint target(ParseAddress(server.address), server.port);
    asio::post(impl_->worker.io, [this, target, done = std::move(done)]() mutable {
        impl_->socket.async_connect(
            target, [done = std::move(done)](const asio::error_code& error) { done(ResultOf(error)); });
    });
}

// The buffer is not copied, so the caller must keep it alive until `done` runs. One call delivers
// whatever has arrived, which can be less than the buffer holds; `n` is the number of bytes.
void TcpStream::Receive(std::span<uint8_t> buffer, std::function<void(SocketResult, size_t)> done) {
    asio::post(impl_->worker.io, [this, buffer, done = std::move(done)]() mutable {
        impl_->socket.async_read_some(
            asio::buffer(buffer.data(), buffer.size()),
            [done = std::move(done)](const asio::error_code& error, size_t n) { done(ResultOf(error), n); });
    });
}

void TcpStream::Send(std::vector<uint8_t> bytes, std::function<void(SocketResult)> done) {
    // The completion handler shares ownership of the bytes, so they stay alive until async_write
    // has sent them all or failed.
    auto owned = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    asio::post(impl_->worker.io, [this, owned, done = std::move(done)]() mutable {
        asio::async_write(impl_->socket, asio::buffer(*owned),
                          [owned, done = std::move(done)](const asio::error_code& error, size_t) {
                              if (done) done(ResultOf(error));
                          });
    });
}

void TcpStream::Close() {
    // Cleared right away, so IsOpen is already false while the posted close is still waiting its
    // turn.
    impl_->open = false;
    asio::post(impl_->worker.io, [this] {
        asio::error_code ignored;
        impl_->socket.shutdown(asio::socket_base::shutdown_both, ignored);
        impl_->socket.close(ignored);
    });
}

struct UdpSocket::Impl {
    Worker worker;
    asio::ip::udp::socket socket{worker.io};
    // Asio fills this in when a datagram arrives, so it has to outlive the call that started the
    // receive. There is one per socket, which allows one pending ReceiveFrom at a time.
    asio::ip::udp::endpoint sender;
    std::atomic<bool> open{false};
    // Written by the worker before Bind's promise is fulfilled, so it can be read without a lock
    // once Bind has returned.
    EndPoint local;
};

UdpSocket::UdpSocket()
    : impl_(std::make_unique<Impl>()) {}

UdpSocket::~UdpSocket() {
    Close();
    impl_->worker.Stop();
}

void UdpSocket::Bind(const EndPoint& local) {
    const asio::ip::udp::endpoint at(ParseAddress(local.address), local.port);
    std::promise<std::string> done;
    asio::post(impl_->worker.io, [this, at, &done] {
        asio::error_code error;
        Impl& s = *impl_;
        s.socket.open(at.protocol(), error);
        if (!error) s.socket.bind(at, error);
        // Reads back the address really bound: after binding to port 0 this holds the port the
        // system chose. If the lookup fails, the whole Bind counts as failed.
        if (!error) s.local = ToEndPoint(s.socket.local_endpoint(error));
        s.open = !error;
        done.set_value(error ? error.message() : std::string());
    });
    const std::string error = done.get_future().get();
    if (!error.empty()) throw std::runtime_error(error);
}

bool UdpSocket::IsOpen() const { return impl_->open; }

EndPoint UdpSocket::LocalEndPoint() const { return impl_->local; }

void UdpSocket::ReceiveFrom(std::span<uint8_t> buffer,
                            std::function<void(SocketResult, size_t, EndPoint)> done) {
    asio::post(impl_->worker.io, [this, buffer, done = std::move(done)]() mutable {
        Impl& s = *impl_;
        s.socket.async_receive_from(asio::buffer(buffer.data(), buffer.size()), s.sender,
                                    [this, done = std::move(done)](const asio::error_code& error, size_t n) {
                                        // The sender is copied out before `done` runs, so a new
                                        // ReceiveFrom started inside `done` cannot overwrite it.
                                        done(ResultOf(error), n, ToEndPoint(impl_->sender));
                                    });
    });
}

void UdpSocket::SendTo(std::vector<uint8_t> bytes, const EndPoint& to,
                       std::function<void(SocketResult)> done) {
    asio::ip::udp::endpoint target(ParseAddress(to.address), to.port);
    auto owned = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    asio::post(impl_->worker.io, [this, owned, target, done = std::move(done)]() mutable {
        impl_->socket.async_send_to(asio::buffer(*owned), target,
                                    [owned, done = std::move(done)](const asio::error_code& error, size_t) {
                                        // An empty `done` is allowed for a caller that does not
                                        // need the outcome.
                                        if (done) done(ResultOf(error));
                                    });
    });
}

// Waits until the worker has sent the datagram, so the span needs no copy. Like Bind, it must not
// be called from a completion, where it would wait for its own thread.
SocketResult UdpSocket::SendToNow(std::span<const uint8_t> bytes, const EndPoint& to) {
    asio::ip::udp::endpoint target(ParseAddress(to.address), to.port);
    std::promise<SocketResult> done;
    asio::post(impl_->worker.io, [this, bytes, target, &done] {
        asio::error_code error;
        impl_->socket.send_to(asio::buffer(bytes.data(), bytes.size()), target, 0, error);
        done.set_value(ResultOf(error));
    });
    return done.get_future().get();
}

void UdpSocket::Close() {
    impl_->open = false;
    asio::post(impl_->worker.io, [this] {
        asio::error_code ignored;
        impl_->socket.close(ignored);
    });
}

// Uses the same parser as ParseAddress, so a text accepted here does not make that function throw.
bool IsNumericAddress(const std::string& text) {
    asio::error_code error;
    asio::ip::make_address(text, error);
    return !error;
}

// Tries to open an IPv6 UDP socket and closes it on return. This shows that the system offers the
// protocol, not that an IPv6 network can be reached.
bool IpV6Supported() {
    asio::io_context io;
    asio::ip::udp::socket probe(io);
    asio::error_code error;
    probe.open(asio::ip::udp::v6(), error);
    return !error;
}

} // namespace Nimbra::Net::Sockets
