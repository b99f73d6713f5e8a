/*
 * Runs bundle downloads through a fixed number of slots and shares their results by url. Get joins
 * a running request, answers from memory or creates a new one; SetUp takes a slot or queues. Init
 * looks on disk before it asks the network, and Update, stepped by RequestManager, decodes, stores
 * and delivers. Close then hands the slot to the next in the queue. The maps, the queue and the
 * slot count sit in one static State.
 */
#include "framework/net/Asset.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "framework/develop/DevTools.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Nimbra::Net::Request {

namespace {

// SetUp and Close hold criticalSection while they change parallelRequest and requestQueue, which
// have to change together.
struct State {
    std::unordered_map<std::string, core::Ref<Asset>> activeRequest;
    std::unordered_map<std::string, int> assetVersions;
    std::unordered_map<std::string, core::Ref<AssetBundle>> cashedAsset;
    std::deque<core::Ref<Asset>> requestQueue;
    int parallelRequest = 0;
    std::mutex criticalSection;
};

State& S() {
    static State state;
    return state;
}

const core::ResetHook kReset([] {
    State& s = S();
    s.activeRequest.clear();
    s.assetVersions.clear();
    s.cashedAsset.clear();
    s.requestQueue.clear();
    s.parallelRequest = 0;
});

void Warn(std::string_view header, std::string_view content) {
    Develop::DevTools::Report(header, content, Develop::ReportLevel::warning, "Common");
}

} // namespace

core::Ref<Asset> Asset::Get(const std::string& url, Loaded callback, bool cashing,
                            StatusChange onStatusChange, AssetLoadingErrorReporting errorReporting,
                            bool lowPriority) {
    State& s = S();
    core::Ref<Asset> asset;
    // A caller who joins a running request adds only handlers; its cashing, errorReporting and
    // lowPriority give way to the first caller's.
    if (auto it = s.activeRequest.find(url); it != s.activeRequest.end()) {
        asset = it->second;
    } else {
        if (cashing) {
            if (auto cached = s.cashedAsset.find(url); cached != s.cashedAsset.end()) {
                try {
                    if (callback) callback(cached->second);
                } catch (const std::exception&) {
                    // A handler's failure is the handler's own; the cache stays as it is.
                }
                return nullptr;
            }
        }
        asset = core::Make<Asset>(url, cashing, errorReporting, lowPriority);
        s.activeRequest.emplace(url, asset);
    }
    if (callback) asset->assetLoaded.push_back(std::move(callback));
    if (onStatusChange) asset->OnStatusChange(std::move(onStatusChange));
    return asset;
}

Asset::Asset(std::string url, bool cashingValue, AssetLoadingErrorReporting reporting, bool lowPriorityValue)
    : Request(url, url)
    , cashing(cashingValue)
    , lowPriority(lowPriorityValue)
    , errorReporting(reporting) {}

void Asset::SetUp() {
    Request::SetUp();
    State& s = S();
    bool start = false;
    {
        // The lock ends before Init, because a failing Init leads to Close, which takes the same
        // non-recursive mutex.
        std::lock_guard lock(s.criticalSection);
        if (s.parallelRequest < kMaxParallel) {
            ++s.parallelRequest;
            start = true;
        } else {
            s.requestQueue.emplace_back(this);
        }
    }
    if (!start) return;
    try {
        Init();
    } catch (...) {
        // No server to ask: the place goes back and the pump forgets the request.
        Close();
        throw;
    }
}

Asset& Asset::OnStatusChange(StatusChange onStatusChange) {
    if (onStatusChange) statusChange.push_back(std::move(onStatusChange));
    return *this;
}

// The enum values are bit sets: internalOnly is 6, so 6 & 1 keeps download errors silent while 6 &
// 2 lets parse errors through.
bool Asset::Reports(AssetLoadingErrorReporting flag) const {
    return (static_cast<int>(errorReporting) & static_cast<int>(flag)) != 0;
}

void Asset::RaiseStatus() {
    for (size_t i = 0; i < statusChange.size(); ++i)
        statusChange[i](*this);
}

void Asset::Init() {
    // Set first, so that a throw further down still makes Close give the slot back.
    started_ = true;
    fullURL_ = RequestManager::GetBestStaticServer() + "/" + RequestManager::assetBoundlePrefix() + url();
    auto version = S().assetVersions.find(url());
    version_ = version != S().assetVersions.end() ? version->second : 1;
    if (std::optional<std::string> cached = AssetBundleCache::Read(fullURL_, version_)) {
        // Bytes from disk go into a finished request, so Update delivers them by the same route as
        // a download. The flag stops them from being written back and holds progress at 0.5.
        emulateProgress_ = true;
        RaiseStatus();
        www = std::make_unique<FinishedWebRequest>(fullURL_, std::move(*cached), std::string());
        return;
    }
    www = WebRequests::Get(fullURL_, lowPriority);
}

float Asset::progress() const {
    if (closed()) return 1.0f;
    if (emulateProgress_) return 0.5f;
    return www ? www->Progress() : 0.0f;
}

void Asset::Update() {
    if (!www) return;
    RaiseStatus();
    if (!www->IsDone()) return;
    core::Ref<Asset> keep(this);
    core::Ref<AssetBundle> bundle;
    if (!www->Error().empty()) {
        if (Reports(AssetLoadingErrorReporting::downloadError))
            Warn("AssetBoundle '" + fullURL_ + "' download fail", "Reason " + url() + "\n" + www->Error());
    } else {
        bundle = AssetBundle::Decode(www->Body(), url());
        if (!bundle && Reports(AssetLoadingErrorReporting::parseError))
            Warn("AssetBoundle '" + fullURL_ + "' decode fail", " ");
        if (bundle && !emulateProgress_) AssetBundleCache::Write(fullURL_, version_, www->Body());
    }
    if (cashing) S().cashedAsset[url()] = bundle;
    // Iterates over a copy, because the asset is still in activeRequest and a callback that calls
    // Get for the same url appends to assetLoaded. The bundle is null when the download or the
    // decoding failed.
    const std::vector<Loaded> callbacks = assetLoaded;
    for (const Loaded& callback : callbacks) {
        try {
            callback(bundle);
        } catch (const std::exception&) {
            // Handlers answer for themselves; the download is done either way.
        }
    }
    Close();
}

// Gives the slot back once per start: started_ is cleared, so a second call takes the waiting
// branch and finds nothing to remove. The local reference keeps the asset alive while the shared
// containers drop theirs.
void Asset::Close() {
    core::Ref<Asset> keep(this);
    Request::Close();
    State& s = S();
    if (auto it = s.activeRequest.find(url()); it != s.activeRequest.end() && it->second == this)
        s.activeRequest.erase(it);
    if (!started_) {
        // Closed while still waiting: it gives up its place in the queue, not a running slot.
        std::lock_guard lock(s.criticalSection);
        for (auto q = s.requestQueue.begin(); q != s.requestQueue.end(); ++q)
            if (*q == this) {
                s.requestQueue.erase(q);
                break;
            }
        return;
    }
    started_ = false;
    core::Ref<Asset> next;
    {
        std::lock_guard lock(s.criticalSection);
        // A waiting request inherits the slot, so the count stays: with four running and one
        // queued, the first close leaves it at 4 and the second makes it 3.
        if (!s.requestQueue.empty()) {
            next = s.requestQueue.front();
            s.requestQueue.pop_front();
        } else {
            --s.parallelRequest;
        }
    }
    // Runs outside the lock, since Init can call status handlers, and one that closes an asset
    // needs the mutex.
    if (next) next->Init();
}

bool Asset::AddAssetInBase(const std::string& url, int version) {
    auto [it, added] = S().assetVersions.emplace(url, version);
    if (!added) {
        core::Log::Message(
            "Exception on adding into database {} {}  An item with the same key has already been added.", url,
            version);
        return false;
    }
    // The server is part of the cached file's key and Init picks one server per request, so a copy
    // may lie under any of them.
    for (const std::string& server : RequestManager::staticServers())
        if (AssetBundleCache::Has(server + "/" + RequestManager::assetBoundlePrefix() + url, version))
            return true;
    return false;
}

// Empties the shared bundles themselves, so callers that still hold one find it unloaded. With the
// versions forgotten, later requests ask for version 1 until AddAssetInBase records them anew.
void Asset::UnloadAllAssets() {
    State& s = S();
    for (auto& [url, bundle] : s.cashedAsset)
        if (bundle) bundle->Unload();
    s.cashedAsset.clear();
    s.assetVersions.clear();
}

int Asset::parallelRequest() { return S().parallelRequest; }
int Asset::QueuedCount() { return static_cast<int>(S().requestQueue.size()); }

} // namespace Nimbra::Net::Request
