/*
 * Passes each GET to the installed factory, kept in one static slot that a reset hook empties, or
 * without one returns a request already finished with an error.
 */
#include "framework/net/WebRequest.h"

#include "core/Statics.h"

namespace Nimbra::Net {

namespace {
WebRequests::Factory gFactory;
const core::ResetHook kReset([] { gFactory = nullptr; });
} // namespace

void WebRequests::SetFactory(Factory factory) { gFactory = std::move(factory); }

std::unique_ptr<WebRequest> WebRequests::Get(const std::string& url, bool lowPriority) {
    if (gFactory) return gFactory(url, lowPriority);
    return std::make_unique<FinishedWebRequest>(url, std::string(), "no web requests in this build");
}

} // namespace Nimbra::Net
