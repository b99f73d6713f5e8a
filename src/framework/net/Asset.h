#pragma once
// Downloads an asset bundle from the asset servers, at most four at once with the rest
// queued, through the versioned bundle cache on disk. Two requests for one address
// share one download; with caching, a finished bundle is handed out again at once.
#include "framework/events/Multicast.h"
#include "framework/net/AssetBundle.h"
#include "framework/net/Request.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Nimbra::Net::Request {

enum class AssetLoadingErrorReporting : int {
    noMatch = 0,
    downloadError = 1,
    parseError = 2,
    handlerError = 4,
    internalOnly = 6,
    everything = 7
};

class Asset : public Request {
public:
    static constexpr int kMaxParallel = 4;
    using Loaded = std::function<void(core::Ref<AssetBundle>)>;
    using StatusChange = std::function<void(Asset&)>;

    // The download that will deliver the bundle at url to callback, or null when a
    // cached bundle was delivered at once.
    static core::Ref<Asset>
    Get(const std::string& url, Loaded callback, bool cashing = true, StatusChange onStatusChange = nullptr,
        AssetLoadingErrorReporting errorReporting = AssetLoadingErrorReporting::everything,
        bool lowPriority = false);
    // Records the version to ask for a new address and tells whether that version is on
    // disk already; an address already recorded keeps its version, is logged and gives false.
    static bool AddAssetInBase(const std::string& url, int version);
    static void UnloadAllAssets();
    static int parallelRequest();
    static int QueuedCount();

    Asset(std::string url, bool cashing, AssetLoadingErrorReporting errorReporting, bool lowPriority);
    Asset& OnStatusChange(StatusChange onStatusChange);
    float progress() const;
    const std::string& fullURL() const { return fullURL_; }
    bool emulateProgress() const { return emulateProgress_; }

    void Update() override;
    void Close() override;

protected:
    void SetUp() override;

private:
    void Init();
    void RaiseStatus();
    bool Reports(AssetLoadingErrorReporting flag) const;

    std::vector<Loaded> assetLoaded;
    std::string fullURL_;
    bool cashing;
    bool lowPriority;
    std::vector<StatusChange> statusChange;
    bool emulateProgress_ = false;
    bool started_ = false;
    int version_ = 1;
    AssetLoadingErrorReporting errorReporting;
};

} // namespace Nimbra::Net::Request
