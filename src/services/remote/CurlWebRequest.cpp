/*
 * Runs one HTTP GET and lets the caller poll for its outcome. The transfer's callback fills a
 * shared record, and the first getter called after completion moves it into the request's own
 * fields through Settle. Those fields are then used without the lock.
 */
#include "services/remote/CurlWebRequest.h"

#include <atomic>
#include <fmt/format.h>
#include <mutex>

namespace Nimbra::Remote {

struct CurlWebRequest::Shared {
    std::mutex lock;
    std::atomic<bool> done{false};
    HttpResult result;
};

CurlWebRequest::CurlWebRequest(std::string url, HttpLimits limits)
    : url_(std::move(url))
    , shared_(std::make_shared<Shared>()) {
    // The transfer holds only the shared record, so it may finish after the request is gone.
    StartHttpGet(url_, limits, [shared = shared_](HttpResult result) {
        std::lock_guard guard(shared->lock);
        shared->result = std::move(result);
        // The flag is raised with the lock held, so a Settle that sees it waits until the callback
        // has finished with the record.
        shared->done = true;
    });
}

CurlWebRequest::~CurlWebRequest() = default;

bool CurlWebRequest::IsDone() const { return shared_->done.load(); }

void CurlWebRequest::Settle() const {
    // Before completion the getters return empty values and a later call tries again. Once
    // settled, a second pass would overwrite the body with the moved-from one.
    if (settled_ || !IsDone()) return;
    settled_ = true;
    std::lock_guard guard(shared_->lock);
    HttpResult& result = shared_->result;
    if (!result.answered)
        error_ = result.error.empty() ? "no answer" : result.error;
    else if (result.status >= 400)
        error_ = fmt::format("HTTP {}", result.status);
    // A 404 sets the error to "HTTP 404" and still keeps the status line and the body.
    if (result.answered) headers_["STATUS"] = fmt::format("HTTP/1.1 {} -", result.status);
    body_ = std::move(result.body);
}

const std::string& CurlWebRequest::Error() const {
    Settle();
    return error_;
}

const std::string& CurlWebRequest::Body() const {
    Settle();
    return body_;
}

const std::map<std::string, std::string>& CurlWebRequest::ResponseHeaders() const {
    Settle();
    return headers_;
}

Net::WebRequests::Factory CurlWebRequest::Factory(HttpLimits limits) {
    return [limits](const std::string& url, bool) -> std::unique_ptr<Net::WebRequest> {
        return std::make_unique<CurlWebRequest>(url, limits);
    };
}

} // namespace Nimbra::Remote
