#pragma once
// A game server stand-in on 127.0.0.1 for the server API's tests: accepts one
// connection, collects the frames the client sends (ended by two zero bytes), and
// sends whatever bytes the test gives it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace serverapi_test {

class FakeGameServer {
public:
    FakeGameServer() {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listen_, 1);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeGameServer() {
        CloseClient();
        shutdown(listen_, SHUT_RDWR);
        thread_.join();
        close(listen_);
        if (client_ >= 0) close(client_);
    }
    int Port() const { return port_; }
    bool Accepted() const { return client_ >= 0; }
    int Accepts() const { return accepts_; }
    void Send(std::string_view bytes) { send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Sends one JSON text as a frame.
    void SendFrame(const std::string& json) { Send(json + std::string(2, '\0')); }
    // Ends the stream; the serving thread, which reads it, closes it.
    void CloseClient() {
        const int client = client_;
        if (client >= 0) shutdown(client, SHUT_RDWR);
    }
    std::vector<std::string> Frames() const {
        std::lock_guard lock(mutex_);
        return frames_;
    }
    size_t FrameCount() const {
        std::lock_guard lock(mutex_);
        return frames_.size();
    }

private:
    // One connection at a time; when it ends, the next is taken.
    void Serve() {
        while (true) {
            const int client = accept(listen_, nullptr, nullptr);
            if (client < 0) return;
            const int previous = client_.exchange(client);
            if (previous >= 0) close(previous);
            ++accepts_;
            std::string pending;
            char buffer[4096];
            while (true) {
                const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0) break;
                pending.append(buffer, static_cast<size_t>(n));
                for (size_t end; (end = pending.find(std::string(2, '\0'))) != std::string::npos;) {
                    std::lock_guard lock(mutex_);
                    frames_.push_back(pending.substr(0, end));
                    pending.erase(0, end + 2);
                }
            }
        }
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<int> client_{-1};
    std::atomic<int> accepts_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> frames_;
    std::thread thread_;
};

} // namespace serverapi_test
