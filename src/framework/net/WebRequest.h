#pragma once
// An HTTP GET in progress, polled from the main thread: the framework's downloads
// ask for one through the factory the application installs, so the transfer itself
// (threads, sockets, time-outs) stays outside the framework.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Nimbra::Net {

class WebRequest {
public:
    virtual ~WebRequest() = default;
    virtual const std::string& Url() const = 0;
    virtual bool IsDone() const = 0;
    // 0 to 1 while the transfer runs.
    virtual float Progress() const = 0;
    // Empty unless the transfer failed (no answer, time-out, too large, HTTP error).
    virtual const std::string& Error() const = 0;
    virtual const std::string& Body() const = 0;
    // The answer's headers, with the status line under "STATUS"; empty before the answer.
    virtual const std::map<std::string, std::string>& ResponseHeaders() const = 0;
};

class WebRequests {
public:
    using Factory = std::function<std::unique_ptr<WebRequest>(const std::string& url, bool lowPriority)>;
    static void SetFactory(Factory factory);
    // Starts a GET; without a factory the request fails at once with an error text.
    static std::unique_ptr<WebRequest> Get(const std::string& url, bool lowPriority = false);
};

// A request that is finished from the start: a cached answer or an immediate failure.
class FinishedWebRequest : public WebRequest {
public:
    FinishedWebRequest(std::string url, std::string body, std::string error)
        : url_(std::move(url))
        , body_(std::move(body))
        , error_(std::move(error)) {}
    const std::string& Url() const override { return url_; }
    bool IsDone() const override { return true; }
    float Progress() const override { return 1.0f; }
    const std::string& Error() const override { return error_; }
    const std::string& Body() const override { return body_; }
    const std::map<std::string, std::string>& ResponseHeaders() const override { return headers_; }

private:
    std::string url_, body_, error_;
    std::map<std::string, std::string> headers_;
};

} // namespace Nimbra::Net
