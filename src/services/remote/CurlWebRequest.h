#pragma once
// The framework's web requests over the bounded HTTP GET: each transfer runs on a
// worker thread, with a time-out and a cap on the body, and is polled from the main
// thread. An HTTP status of 400 or above counts as a failed transfer.
#include "framework/net/WebRequest.h"
#include "services/remote/HttpGet.h"

#include <memory>

namespace Nimbra::Remote {

class CurlWebRequest : public Net::WebRequest {
public:
    static constexpr long kTimeoutMilliseconds = 20000;
    static constexpr size_t kMaxBodyBytes = 16 * 1024 * 1024;

    CurlWebRequest(std::string url, HttpLimits limits);
    ~CurlWebRequest() override;

    const std::string& Url() const override { return url_; }
    bool IsDone() const override;
    float Progress() const override { return IsDone() ? 1.0f : 0.0f; }
    const std::string& Error() const override;
    const std::string& Body() const override;
    const std::map<std::string, std::string>& ResponseHeaders() const override;

    // The factory for WebRequests::SetFactory.
    static Net::WebRequests::Factory Factory(HttpLimits limits = {kTimeoutMilliseconds, kMaxBodyBytes});

private:
    struct Shared;
    void Settle() const;

    std::string url_;
    std::shared_ptr<Shared> shared_;
    mutable bool settled_ = false;
    mutable std::string error_, body_;
    mutable std::map<std::string, std::string> headers_;
};

} // namespace Nimbra::Remote
