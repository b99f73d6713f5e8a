/*
 * The constructor opens the socket and starts one thread, which takes connections in turn, reads
 * each request up to the blank line after its headers, records the path and then answers or holds
 * the connection. The test's thread may read the count and the paths meanwhile, so the count is
 * atomic and the paths sit behind a mutex. The destructor ends the loop and joins the thread.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers each connection with a fixed
// status and body, or holds it open without answering.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

class LoopbackServer {
public:
    LoopbackServer(int status, std::string body, bool silent = false)
        : status_(status)
        , body_(std::move(body))
        , silent_(silent) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname then reads back, so no fixed
        // port can clash.
        address.sin_port = 0;
        bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listen_, 4);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        // Shutting the socket down wakes a waiting accept, which then fails and lets Serve return
        // for the join.
        shutdown(listen_, SHUT_RDWR);
        close(listen_);
        thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Requests() const { return requests_; }
    std::string LastPath() const {
        std::lock_guard lock(mutex_);
        return lastPath_;
    }
    std::vector<std::string> Paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    void Serve() {
        while (!stop_) {
            const int client = accept(listen_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, giving "/a". Without a
            // space, npos + 1 wraps to 0 and the whole text is taken.
            const size_t start = request.find(' ') + 1;
            {
                std::lock_guard lock(mutex_);
                lastPath_ = request.substr(start, request.find(' ', start) - start);
                paths_.push_back(lastPath_);
            }
            // Counted after the path is stored, so a test that sees the count rise finds that path
            // already there.
            ++requests_;
            if (silent_) {
                while (!stop_ && recv(client, buffer, sizeof(buffer), 0) > 0) {}
            } else {
                const std::string answer = "HTTP/1.1 " + std::to_string(status_) +
                                           " X\r\nContent-Length: " + std::to_string(body_.size()) +
                                           "\r\nConnection: close\r\n\r\n" + body_;
                // With MSG_NOSIGNAL, writing to a client that has gone returns an error instead of
                // raising SIGPIPE, which would end the test process.
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            close(client);
        }
    }

    int status_;
    std::string body_;
    bool silent_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::string lastPath_;
    std::vector<std::string> paths_;
    std::thread thread_;
};

} // namespace services_test
