/*
 * Keeps the list of active requests, steps them within a time budget and holds the server settings
 * their addresses are built from. SetUp puts a request on the list, RequestManager::Update steps
 * it on each pass that reaches it, and Close takes it off. The list holds references, so a
 * registered request stays alive without help from its caller.
 */
#include "framework/net/Request.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "core/math/Random.h"
#include "framework/common/Clocks.h"
#include "framework/develop/DevTools.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Nimbra::Net {

namespace {

struct State {
    std::vector<core::Ref<Request::Request>> activeRequests;
    // The requests of the pass in progress; kept to reuse its room.
    std::vector<core::Ref<Request::Request>> pass;
    // Not owning; set only while that request's Update runs, when the pass holds a reference to
    // it.
    Request::Request* _processedRequest = nullptr;
    int lastRequestProcess = 0;
    std::vector<std::string> _staticServers;
    std::string _assetBoundlePrefix;
    std::string urlBuilder;
    core::Random random;
};

State& S() {
    static State state = [] {
        State s;
        s.activeRequests.reserve(20);
        s.pass.reserve(20);
        s.urlBuilder.reserve(1000);
        return s;
    }();
    return state;
}

const core::ResetHook kReset([] {
    State& s = S();
    s.activeRequests.clear();
    s.pass.clear();
    s._processedRequest = nullptr;
    s.lastRequestProcess = 0;
    s._staticServers.clear();
    s._assetBoundlePrefix.clear();
});

void Warn(std::string_view header, std::string_view content) {
    Develop::DevTools::Report(header, content, Develop::ReportLevel::warning, "Common");
}

} // namespace

void RequestManager::RegisterRequest(Request::Request* request) { S().activeRequests.emplace_back(request); }

void RequestManager::CloseRequest(Request::Request* request) { RemoveRequest(request); }

// May drop the last reference, so Request::Close holds one of its own; a request that is not on
// the list is ignored.
void RequestManager::RemoveRequest(Request::Request* request) {
    auto& list = S().activeRequests;
    auto it = std::find(list.begin(), list.end(), request);
    if (it != list.end()) list.erase(it);
}

void RequestManager::Update() {
    State& s = S();
    if (s.activeRequests.empty()) return;
    const double start = Common::Clocks::RealTime();
    // One step for each request registered when the pass began, in rotation from where
    // the last pass stopped; requests that close meanwhile are passed over.
    const int count = static_cast<int>(s.activeRequests.size());
    // When the budget ran out, this is the index served last, so the pass starts one after it. The
    // modulo below also covers a list that has shrunk since.
    const int first = s.lastRequestProcess;
    s.pass.clear();
    // Copying the references keeps the loop steady while requests register or close; a new one
    // waits for the next pass.
    for (int i = 1; i <= count; ++i)
        s.pass.push_back(s.activeRequests[static_cast<size_t>((first + i) % count)]);
    for (int k = 0; k < count; ++k) {
        core::Ref<Request::Request> request = s.pass[static_cast<size_t>(k)];
        if (request->closed()) continue;
        s._processedRequest = request.Get();
        try {
            request->Update();
        } catch (const std::exception& e) {
            Warn(std::string("Request update exception") + e.what(),
                 "Request URL: " + request->url() + "\n Stack: " + core::StackText(1));
            // Closing takes the failed request off the list, so it is not stepped again, and the
            // loop goes on with the others.
            request->Close();
        }
        s._processedRequest = nullptr;
        // Checked after a step, so even a slow request gets its turn. With four requests and first
        // = 0, running out at k = 1 means 1 and 2 were served; 2 is stored and the next pass
        // begins at 3. A completed pass leaves the start unchanged.
        if (Common::Clocks::RealTime() - start > kBudgetSeconds && k + 1 < count) {
            s.lastRequestProcess = (first + k + 1) % count;
            break;
        }
    }
    s.pass.clear();
}

const std::vector<std::string>& RequestManager::staticServers() { return S()._staticServers; }
void RequestManager::staticServers(std::vector<std::string> servers) {
    S()._staticServers = std::move(servers);
}
const std::string& RequestManager::assetBoundlePrefix() { return S()._assetBoundlePrefix; }
void RequestManager::assetBoundlePrefix(std::string prefix) { S()._assetBoundlePrefix = std::move(prefix); }

// The reference points into the server list and does not outlast its replacement. The throw on an
// empty list passes through Asset::Init, and Asset::SetUp closes the request.
const std::string& RequestManager::GetBestStaticServer() {
    State& s = S();
    if (s._staticServers.empty()) throw std::logic_error("no asset servers configured");
    return s
        ._staticServers[static_cast<size_t>(s.random.Range(0, static_cast<int>(s._staticServers.size())))];
}

Request::Request* RequestManager::processedRequest() { return S()._processedRequest; }
int RequestManager::ActiveCount() { return static_cast<int>(S().activeRequests.size()); }
int RequestManager::lastRequestProcess() { return S().lastRequestProcess; }

} // namespace Nimbra::Net

namespace Nimbra::Net::Request {

Request::Request(std::string path, std::string url)
    : path_(std::move(path))
    , url_(std::move(url)) {}

Request::~Request() = default;

void Request::SetUp() { RequestManager::RegisterRequest(this); }

std::string& Request::urlBuilder() { return S().urlBuilder; }

// The flag makes a pass in progress skip this request. Once www is gone, GetError says "not Done"
// and GetUrl falls back to the stored address. The local reference delays destruction until the
// list has let go.
void Request::Close() {
    closed_ = true;
    www.reset();
    core::Ref<Request> keep(this);
    RequestManager::CloseRequest(this);
}

std::string Request::GetError() const {
    if (!www || !www->IsDone()) return "not Done";
    return www->Error();
}

std::string Request::GetUrl() const { return www ? www->Url() : url_; }

// Takes the second field of a STATUS header such as "HTTP/1.1 200 OK"; -1 stands for no headers,
// no such entry or a line that does not parse.
int Request::GetRespoceCode() const {
    const auto* headers = www ? &www->ResponseHeaders() : nullptr;
    Warn(std::string("Reders is not null ") + (headers ? "True" : "False"), "");
    if (!headers || headers->empty()) return -1;
    auto it = headers->find("STATUS");
    Warn(std::string("   --  Contain ") + (it != headers->end() ? "True" : "False") + " " +
             std::to_string(headers->size()),
         "");
    if (it == headers->end()) return -1;
    Warn("   --  Statue " + it->second, "");
    std::vector<std::string_view> parts;
    std::string_view line = it->second;
    // Empty pieces count, and a trailing space yields one: "HTTP/1.1 200 " has three parts and
    // gives 200, while "HTTP/1.1 200" has two and gives -1.
    for (size_t start = 0; start <= line.size();) {
        const size_t end = std::min(line.find(' ', start), line.size());
        parts.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    if (parts.size() <= 2) return -1;
    int code = -1;
    const auto [ptr, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), code);
    // The number must fill the whole field, so "200x" gives -1.
    return ec == std::errc() && ptr == parts[1].data() + parts[1].size() ? code : -1;
}

} // namespace Nimbra::Net::Request
