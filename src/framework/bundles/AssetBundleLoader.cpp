#include "framework/bundles/AssetBundleLoader.h"

#include "core/Deferred.h"
#include "engine/assets/TextAsset.h"
#include "framework/develop/DevTools.h"
#include "framework/net/Asset.h"

#include <stdexcept>

namespace Nimbra::Bundles {

void AssetBundleLoader::SetUp() {
    Net::Request::Asset::Get(
        path(),
        core::Keep(this,
                   [](AssetBundleLoader& self, core::Ref<Net::AssetBundle> bundle) {
                       if (!bundle) {
                           Develop::DevTools::Report("Asset bundle is null ", "URL: " + self.path(),
                                                     Develop::ReportLevel::warning, "Common");
                           return;
                       }
                       self.bundle_ = std::move(bundle);
                       self.Loaded();
                   }),
        false, nullptr, Net::Request::AssetLoadingErrorReporting::everything, lowPriority());
}

void AssetBundleLoader::RequireLoaded(const std::string& what) const {
    if (!loaded()) throw std::logic_error(what + " until loading complite");
}

core::Ref<core::Object> AssetBundleLoader::TextOf(const std::string& name) {
    if (!bundle_ || !bundle_->Contains(name))
        throw std::runtime_error("Object " + name + " not exists in bundle " + path());
    const std::string& text = bundle_->Text(name);
    auto asset = core::Make<engine::TextAsset>(std::vector<uint8_t>(text.begin(), text.end()));
    asset->SetPath(name);
    return asset;
}

bool AssetBundleLoader::Contains(const std::string& name) {
    RequireLoaded("Try Contains '" + path() + "'");
    return bundle_->Contains(name);
}

core::Ref<core::Object> AssetBundleLoader::GetObjectOf(std::type_index type, const char*,
                                                       const std::string& name) {
    RequireLoaded("Try load object from bundle '" + path() + "'->" + name);
    if (type != std::type_index(typeid(engine::TextAsset)))
        throw std::runtime_error("Object " + name + " type misstake " + path());
    return TextOf(name);
}

core::List<core::Ref<core::Object>> AssetBundleLoader::GetAllObjectsOf(std::type_index type, const char*) {
    RequireLoaded("Try load object from bundle '" + path() + "'->" + name());
    core::List<core::Ref<core::Object>> all;
    if (type != std::type_index(typeid(engine::TextAsset))) return all;
    for (const std::string& asset : bundle_->AssetNames())
        all.push_back(TextOf(asset));
    return all;
}

void AssetBundleLoader::PrewarmLoad() { RequireLoaded("Try prewarm '" + path() + "'"); }

std::vector<std::string> AssetBundleLoader::GetAssetsNames() {
    if (!loaded()) throw std::logic_error("Try get names from bundle '" + path() + " until loading complite");
    return bundle_->AssetNames();
}

void AssetBundleLoader::Unload() {
    CheckUnloadAllowed();
    if (bundle_ && !unloadDisabled) bundle_->Unload();
    bundle_.Reset();
}

core::Ref<core::Object> AssetBundleLoader::TypedOrNull(std::type_index type, const std::string& name) {
    if (type != std::type_index(typeid(engine::TextAsset)) || !bundle_ || !bundle_->Contains(name))
        return nullptr;
    return TextOf(name);
}

void AssetBundleLoader::AsyncLoadOf(std::type_index type, const std::string& assetName,
                                    ObjectCallback callback) {
    if (!callback) throw std::invalid_argument("Callback is null");
    // The assets are in memory once the bundle is here; until then the request waits
    // for the download and is answered with the other waiting callbacks.
    auto deliver = [type, assetName, callback = std::move(callback)](BundleDescriptor& self) {
        callback(static_cast<AssetBundleLoader&>(self).TypedOrNull(type, assetName));
    };
    if (loaded())
        deliver(*this);
    else
        AddCallback(std::move(deliver));
}

void AssetBundleLoader::AsyncLoadMainOf(std::type_index type, const char* typeName, ObjectCallback callback) {
    if (!callback) throw std::invalid_argument("Callback is null");
    RequireLoaded("Try get main asset '" + path() + "'");
    if (_mainAsset) {
        const core::Object& asset = *_mainAsset;
        if (type != std::type_index(typeid(asset)))
            throw std::runtime_error(std::string("Main Asset can't cast to type:") + typeName +
                                     " type of Asset:" + typeid(asset).name());
        callback(_mainAsset);
        return;
    }
    AsyncLoadOf(type, kMainAssetName,
                core::Keep(this, [callback = std::move(callback)](AssetBundleLoader& self,
                                                                  core::Ref<core::Object> asset) {
                    if (asset) self._mainAsset = asset;
                    callback(asset);
                }));
}

core::Ref<core::Object> AssetBundleLoader::mainAsset() {
    RequireLoaded("Try get main asset '" + path() + "'");
    if (!bundle_) throw std::logic_error("Try get main asset '" + path() + "' with no bundle");
    if (_mainAsset) return _mainAsset;
    throw std::logic_error("NeedUpdatebundles");
}

} // namespace Nimbra::Bundles
