#pragma once
// One blocking HTTP GET with a time-out and a cap on the body, for worker threads.
// A body over the cap is a failure rather than a truncated document.
#include <cstddef>
#include <functional>
#include <string>

namespace Nimbra::Remote {

struct HttpLimits {
    long timeoutMilliseconds = 8000;
    size_t maxBodyBytes = 256 * 1024;
};

struct HttpResult {
    // False when no answer came: no connection, time-out, body over the cap.
    bool answered = false;
    long status = 0;
    std::string body;
    std::string error;
};

// Blocking; the desktop's worker threads only.
HttpResult HttpGet(const std::string& url, const HttpLimits& limits = {});

// Starts a GET that does not hold up the frame loop; `done` runs once, on a worker
// thread on the desktop and on the main thread in the browser, which fetches it.
void StartHttpGet(std::string url, HttpLimits limits, std::function<void(HttpResult)> done);

// Joins a server address and a path with exactly one "/" between them.
std::string JoinUrl(const std::string& server, const std::string& path);

} // namespace Nimbra::Remote
