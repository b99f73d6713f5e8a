/*
 * Keeps named bundles in one file-wide registry and counts the holds on each. LoadBundle registers
 * a new bundle while it may still be loading, so callers get it through a callback, run at once
 * when the bundle is loaded and otherwise handed to the bundle. UnloadBundle gives holds back, and
 * the last one goes through the local Unload, as do the bundles in UnloadAllAssets. The reset hook
 * puts the registry back to its starting state.
 */
#include "framework/bundles/BundleManager.h"

#include "core/Statics.h"
#include "framework/bundles/AssetBundleLoader.h"
#include "framework/bundles/ResourseBundle.h"
#include "framework/statistic/MetricsController.h"

#include <stdexcept>
#include <unordered_map>

namespace Nimbra::Bundles {

namespace {

struct State {
    std::unordered_map<std::string, core::Ref<BundleDescriptor>> bundles;
    bool inited = false;
    bool _removeAllow = false;
};
State gState;
const core::ResetHook kReset([] { gState = State{}; });

// A std::exception from the callback is reported under the bundle's name and stops here, so the
// caller of LoadBundle or GetBundle does not see it; other thrown types pass through.
void Run(BundleDescriptor& bundle, const BundleDescriptor::Callback& callback) {
    if (!callback) return;
    try {
        callback(bundle);
    } catch (const std::exception& e) {
        BundleDescriptor::ReportCallbackFailure(bundle.name(), e);
    }
}

core::Ref<BundleDescriptor> MakeLoader(const std::string& url, const std::string& name, bool lowPriority) {
    // rfind with position 0 tests only the start of the text. "ab:ui/main" gives an
    // AssetBundleLoader for "ui/main", while a bare "ui/main" reaches the last line unchanged.
    if (url.rfind("res:", 0) == 0) return core::Make<ResourseBundle>(url.substr(4), name, lowPriority);
    if (url.rfind("ab:", 0) == 0) return core::Make<AssetBundleLoader>(url.substr(3), name, lowPriority);
    return core::Make<ResourseBundle>(url, name, lowPriority);
}

void Unload(const std::string& name, BundleDescriptor& bundle) {
    // The registry's reference goes away in erase, so this one keeps the bundle alive until the
    // function ends. The flag is up only around bundle.Unload(); it comes down and the entry goes
    // even when that throws.
    core::Ref<BundleDescriptor> keep(&bundle);
    gState._removeAllow = true;
    try {
        bundle.Unload();
    } catch (...) {
        gState._removeAllow = false;
        gState.bundles.erase(name);
        throw;
    }
    gState._removeAllow = false;
    gState.bundles.erase(name);
}

} // namespace

void BundleManager::Init() {
    if (gState.inited) return;
    gState.inited = true;
    gState.bundles.reserve(50);
}

void BundleManager::LoadBundle(const std::string& url, const std::string& name,
                               BundleDescriptor::Callback onComplite, bool lowPriority) {
    auto it = gState.bundles.find(name);
    if (it == gState.bundles.end()) {
        core::Ref<BundleDescriptor> bundle = MakeLoader(url, name, lowPriority);
        bundle->AddCallback(std::move(onComplite));
        // Zero stands for the first hold, so lockCount is the number of holds beyond it: two loads
        // leave 1, the first UnloadBundle brings it to 0 and the second unloads.
        bundle->lockCount = 0;
        gState.bundles.emplace(name, bundle);
        return;
    }
    BundleDescriptor& bundle = *it->second;
    // url and lowPriority are not looked at for a name already registered.
    ++bundle.lockCount;
    if (!bundle.loaded())
        bundle.AddCallback(std::move(onComplite));
    else
        Run(bundle, onComplite);
}

BundleDescriptor& BundleManager::GetBundle(const std::string& name) {
    auto it = gState.bundles.find(name);
    if (it == gState.bundles.end()) throw std::out_of_range("Asset bundle " + name + " not loaded");
    if (!it->second->loaded())
        throw std::logic_error("Asset bundle " + name + " try using until loading complited");
    return *it->second;
}

void BundleManager::GetBundle(const std::string& name, BundleDescriptor::Callback loaded) {
    auto it = gState.bundles.find(name);
    if (it == gState.bundles.end()) throw std::out_of_range("Asset bundle " + name + " not loaded");
    if (it->second->loaded())
        Run(*it->second, loaded);
    else
        it->second->AddCallback(std::move(loaded));
}

bool BundleManager::BundleExists(const std::string& name) { return gState.bundles.contains(name); }

void BundleManager::UnloadBundle(BundleDescriptor& bundle) { UnloadBundle(bundle.name()); }

void BundleManager::UnloadBundle(const std::string& name) {
    auto it = gState.bundles.find(name);
    if (it == gState.bundles.end()) {
        using Statistic::CustomEventParam;
        Statistic::MetricsController::LogCustomEvent(
            "issue", CustomEventParam("bundles",
                                      std::vector<CustomEventParam>{CustomEventParam("async unload", name)}));
        return;
    }
    if (it->second->lockCount > 0) {
        --it->second->lockCount;
        return;
    }
    Unload(name, *it->second);
}

void BundleManager::UnloadAllAssets() {
    // Unload erases the entry it is given, so begin() is read afresh on each pass. Holds are not
    // counted here: a bundle goes whatever its lockCount.
    while (!gState.bundles.empty()) {
        auto it = gState.bundles.begin();
        Unload(it->first, *it->second);
    }
}

bool BundleManager::unloadAllow() { return gState._removeAllow; }
int BundleManager::Count() { return static_cast<int>(gState.bundles.size()); }

} // namespace Nimbra::Bundles
