/*
 * Reads a list of configuration sources in order and serves placements from the best document
 * found. LoadNext asks one source for its version, SourceDone applies the document if it is newer,
 * then moves next_ on and calls LoadNext again until the list ends. Sources that answer at once
 * run this chain inside the constructor; slower ones continue it later. Each applied document
 * replaces the previous tier data and raises the change event.
 */
#include "services/advertisement/AdvertisementConfigManager.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "framework/events/EvensExtention.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/ListExtention.h"
#include "services/remote/HttpGet.h"

#include <stdexcept>

namespace Nimbra::Advertisement {

namespace {

std::unique_ptr<AdvertisementConfigManager> s_instance;
const core::ResetHook kReset([] { s_instance.reset(); });

template <class Record>
const Record* Find(const std::vector<Record>& records, std::string_view name) {
    // The first match wins when a document lists a name twice.
    for (const Record& r : records)
        if (r.Name == name) return &r;
    return nullptr;
}

} // namespace

AdvertisementConfigManager&
AdvertisementConfigManager::Init(std::unique_ptr<IZoneProvider> zoneProvider,
                                 std::vector<core::Ref<JSONConfigProvider>> sources) {
    // The packaged document applies inside the constructor, before anyone can see the
    // instance; only then is it published.
    auto manager = std::make_unique<AdvertisementConfigManager>(std::move(zoneProvider), std::move(sources));
    s_instance = std::move(manager);
    return *s_instance;
}

std::vector<core::Ref<JSONConfigProvider>>
AdvertisementConfigManager::DefaultSources(const std::string& serverAddress) {
    std::vector<core::Ref<JSONConfigProvider>> sources;
    sources.push_back(core::Make<ResourcesJSONProvider>(kResourcePath));
    sources.push_back(core::Make<CashedJSONProvider>(kCacheFileName));
    // Shares its file name with the cached source above, so a remote document saved in this run is
    // what that source reads in the next one.
    sources.push_back(core::Make<RemotedJSONProvider>(
        serverAddress.empty() ? std::string() : Remote::JoinUrl(serverAddress, kRemotePath), kCacheFileName));
    return sources;
}

AdvertisementConfigManager& AdvertisementConfigManager::Instance() {
    if (!s_instance) throw std::runtime_error("Manager is not configured");
    return *s_instance;
}

bool AdvertisementConfigManager::HasInstance() { return s_instance != nullptr; }

AdvertisementConfigManager::AdvertisementConfigManager(std::unique_ptr<IZoneProvider> zoneProvider,
                                                       std::vector<core::Ref<JSONConfigProvider>> sources)
    : _sources(std::move(sources))
    , _zoneProvider(std::move(zoneProvider)) {
    // The sources use the zone provider to check a document's active tier, so they need it before
    // LoadNext starts the first read. They get a plain pointer; the manager keeps ownership.
    for (auto& source : _sources)
        source->SetZoneProvider(_zoneProvider.get());
    LoadNext();
}

void AdvertisementConfigManager::LoadNext() {
    if (next_ >= _sources.size()) return;
    const size_t index = next_;
    std::weak_ptr<bool> alive = alive_;
    // The version in force goes along so that a source can turn down a document that is not newer.
    _sources[index]->GetVersionAsync(_maxVersion, [this, alive, index](int version) {
        // The manager goes only when the process resets; a late answer then finds nothing.
        if (alive.expired()) return;
        SourceDone(index, version);
    });
}

void AdvertisementConfigManager::SourceDone(size_t index, int version) {
    JSONConfigProvider& source = *_sources[index];
    core::Log::Message("@@@ Ads source {} {}", source.KindName(), version);
    // A source answers 0 when it has nothing usable, and _maxVersion starts at 0, so such an
    // answer applies nothing. With answers 3, 5 and 0, the first two documents apply and the
    // second stays in force.
    if (version > _maxVersion) {
        _maxVersion = version;
        ApplayConfiguration(source.GetConfig());
    }
    // Moves on only after the document is applied, so Loaded() cannot turn true ahead of the last
    // configuration.
    next_ = index + 1;
    LoadNext();
}

void AdvertisementConfigManager::ApplayConfiguration(const core::Json& document) {
    using DataProcess::DictionaryExtension;
    const core::Json tier = _zoneProvider->GetActiveZone(document);
    _rewardDelay = DictionaryExtension::GetInt(tier, "rewardDelay", 0);
    _interPlacements =
        DataProcess::ListExtention::ParseToArray<InterstatialPlacementConfig>(tier.Get("inter"));
    _rewardPlacements = DataProcess::ListExtention::ParseToArray<RewardedPlacementConfig>(tier.Get("reward"));
    // Starting from a fresh record keeps values of the previous document's default out of this
    // one.
    _defautInterstatial = InterstatialPlacementConfig();
    _defautInterstatial.Parse(tier.Get("defaultInter"));
    // Raised last, so handlers that read placements or the delay get the new values throughout.
    Events::EvensExtention::Execute(onConfigurationChanged_,
                                    "AdvertisementConfigManager.OnConfigurationChanged");
}

RewardedPlacementConfig AdvertisementConfigManager::GetRewardPlacement(std::string_view placementId) const {
    const RewardedPlacementConfig* found = Find(_rewardPlacements, placementId);
    // An unknown id gets the built-in record here, while the interstitial lookup falls back to the
    // document's "defaultInter". Both return copies, so a caller's record does not follow later
    // configurations.
    return found ? *found : _defautReward;
}

InterstatialPlacementConfig
AdvertisementConfigManager::GetInterstatialPlacement(std::string_view placementId) const {
    const InterstatialPlacementConfig* found = Find(_interPlacements, placementId);
    return found ? *found : _defautInterstatial;
}

} // namespace Nimbra::Advertisement
