/*
 * Serves a packaged folder as a bundle by loading assets when they are asked for and remembering
 * them. Single lookups, folder listings and async loads share assetsList, keyed by asset name, so
 * an object loaded one way is found by the others. BundleAssetTypes supplies the loaders and the
 * type test for each kind. _mainAsset keeps the asset named by kMainAssetName, and listByType the
 * folder listing for each requested type; Unload empties all three.
 */
#include "framework/bundles/ResourseBundle.h"

#include "core/Deferred.h"
#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"
#include "framework/FApplication.h"
#include "framework/bundles/BundleAssetTypes.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbra::Bundles {

namespace {
std::string NameOf(const core::Object& object) {
    if (auto* asset = dynamic_cast<const engine::Asset*>(&object)) return std::string(asset->Name());
    if (auto* texture = dynamic_cast<const engine::Texture*>(&object)) {
        // A texture's name can be a path, and the cache key is its last part: "bundles/ui/icon"
        // gives "icon". With no slash, npos + 1 wraps to 0 and the whole name stays.
        const std::string& name = texture->Name();
        return name.substr(name.find_last_of('/') + 1);
    }
    return {};
}
} // namespace

void ResourseBundle::SetUp() {
    assetsList.reserve(30);
    // Loaded is left to BeforeUpdate rather than called here, which gives LoadBundle time to add
    // its callback to the new bundle.
    FApplication::BeforeUpdate().Add(core::Keep(this, [](ResourseBundle& self) { self.Loaded(); }),
                                     "ResourceBundle.loaded");
}

std::string ResourseBundle::AssetPath(const std::string& assetName) const {
    return "bundles/" + path() + "/" + assetName;
}

void ResourseBundle::RequireLoaded(const std::string& what) const {
    if (!loaded()) throw std::logic_error(what + " until loading complite");
}

void ResourseBundle::Cache(const std::string& name, core::Ref<core::Object> asset) {
    // A name already cached stays as it is: a second listing of the folder adds nothing.
    assetsList.try_emplace(name, std::move(asset));
}

core::Ref<core::Object> ResourseBundle::LoadFromResourse(const std::string& assetName) {
    // A null entry is a remembered miss and is returned as such, so an absent name goes through
    // the type loaders once.
    if (auto it = assetsList.find(assetName); it != assetsList.end()) return it->second;
    core::Ref<core::Object> asset;
    // The first kind that loads something wins, so the order of All() decides between assets of
    // different kinds that share a name.
    for (const BundleAssetType& type : BundleAssetTypes::All())
        if ((asset = type.load(AssetPath(assetName)))) break;
    assetsList.emplace(assetName, asset);
    return asset;
}

bool ResourseBundle::Contains(const std::string& name) {
    RequireLoaded("Try Contains '" + path() + "'");
    // The test loads and caches the asset. A later GetObjectOf finds that object and throws if the
    // requested type does not accept it.
    return static_cast<bool>(LoadFromResourse(name));
}

core::Ref<core::Object> ResourseBundle::GetObjectOf(std::type_index type, const char*,
                                                    const std::string& name) {
    RequireLoaded("Try load object from bundle '" + path() + "'->" + name);
    const BundleAssetType* kind = BundleAssetTypes::Find(type);
    if (auto it = assetsList.find(name); it != assetsList.end()) {
        if (!it->second || !kind || !kind->is(*it->second))
            throw std::runtime_error("Object " + name + " type misstake " + path());
        return it->second;
    }
    core::Ref<core::Object> asset = kind ? kind->load(AssetPath(name)) : nullptr;
    assetsList.emplace(name, asset);
    if (!asset) throw std::runtime_error("Object " + name + " not exists in bundle " + path());
    return asset;
}

core::List<core::Ref<core::Object>> ResourseBundle::GetAllObjectsOf(std::type_index type, const char*) {
    RequireLoaded("Try load object from bundle '" + path() + "'->" + name());
    if (auto it = listByType.find(type); it != listByType.end()) return it->second;
    const BundleAssetType* kind = BundleAssetTypes::Find(type);
    core::List<core::Ref<core::Object>> all;
    if (kind) all = kind->loadAll("bundles/" + path());
    // Listed objects also go into the name cache, so a later GetObjectOf need not load them again.
    for (auto& asset : all)
        if (asset) Cache(NameOf(*asset), asset);
    listByType.emplace(type, all);
    return all;
}

void ResourseBundle::PrewarmLoad() {
    RequireLoaded("Try prewarm '" + path() + "'");
    for (const BundleAssetType& type : BundleAssetTypes::All())
        for (auto& asset : type.loadAll("bundles/" + path()))
            if (asset) Cache(NameOf(*asset), asset);
}

std::vector<std::string> ResourseBundle::GetAssetsNames() {
    RequireLoaded("Try get names from bundle '" + path() + "'");
    // The folder's assets are only known by loading them, which also caches them.
    PrewarmLoad();
    std::vector<std::string> names;
    for (const auto& [name, asset] : assetsList)
        if (asset) names.push_back(name);
    // unordered_map has no set order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void ResourseBundle::Unload() {
    // Comes before the clearing, so a check that throws leaves the caches whole.
    CheckUnloadAllowed();
    // The cached assets go with the bundle; the resources free what nothing else holds.
    assetsList.clear();
    listByType.clear();
    _mainAsset.Reset();
}

void ResourseBundle::AsyncLoadOf(std::type_index type, const std::string& assetName,
                                 ObjectCallback callback) {
    if (!callback) throw std::invalid_argument("Callback is null");
    const BundleAssetType* kind = BundleAssetTypes::Find(type);
    // A usable cached object is delivered inside this call. A remembered miss or an object of
    // another kind falls through to a new load, unlike in GetObjectOf, which throws.
    if (auto it = assetsList.find(assetName);
        it != assetsList.end() && it->second && kind && kind->is(*it->second)) {
        callback(it->second);
        return;
    }
    if (!kind) {
        callback(nullptr);
        return;
    }
    kind->loadAsync(AssetPath(assetName),
                    core::Keep(this, [assetName, kind, callback = std::move(callback)](
                                         ResourseBundle& self, core::Ref<core::Object> asset) {
                        if (asset && kind->is(*asset)) {
                            // Assignment, not Cache: the loaded object has to replace a remembered
                            // miss or an object of another kind.
                            self.assetsList[assetName] = asset;
                            callback(asset);
                        } else {
                            callback(nullptr);
                        }
                    }));
}

void ResourseBundle::AsyncLoadMainOf(std::type_index type, const char* typeName, ObjectCallback callback) {
    if (!callback) throw std::invalid_argument("Callback is null");
    RequireLoaded("Try get main asset '" + path() + "'");
    if (_mainAsset) {
        const core::Object& asset = *_mainAsset;
        const BundleAssetType* kind = BundleAssetTypes::Find(type);
        if (!kind || !kind->is(asset))
            throw std::runtime_error(std::string("Main Asset can't cast to type:") + typeName +
                                     " type of Asset:" + typeid(asset).name());
        callback(_mainAsset);
        return;
    }
    AsyncLoadOf(type, kMainAssetName,
                core::Keep(this, [callback = std::move(callback)](ResourseBundle& self,
                                                                  core::Ref<core::Object> asset) {
                    // A failed load leaves _mainAsset empty, so the next call tries again.
                    if (asset) self._mainAsset = asset;
                    callback(asset);
                }));
}

core::Ref<core::Object> ResourseBundle::mainAsset() {
    RequireLoaded("Try get main asset '" + path() + "'");
    // After a miss this asks again, but LoadFromResourse answers from its null entry without
    // loading until an async load replaces it.
    if (!_mainAsset) _mainAsset = LoadFromResourse(kMainAssetName);
    return _mainAsset;
}

} // namespace Nimbra::Bundles
