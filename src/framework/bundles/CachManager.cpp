/*
 * Keeps textures, sound clips and sound bundles in name-keyed pools. LoadSoundAsset asks
 * BundleManager for a bundle, and the completion callback files its clips in the sound pool and
 * the bundle in the asset pool. UnloadSoundAsset undoes this and gives back the BundleManager
 * hold. The set of requested names makes sure a sound bundle is asked for once until it is
 * unloaded or everything is forgotten.
 */
#include "framework/bundles/CachManager.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "framework/bundles/BundleManager.h"
#include "framework/develop/DevTools.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace Nimbra::Bundles {

namespace {

struct State {
    std::unordered_map<std::string, core::Ref<engine::Texture>> texturePool;
    std::unordered_map<std::string, core::Ref<BundleDescriptor>> assetPool;
    std::unordered_map<std::string, core::Ref<engine::AudioClip>> soundPool;
    std::unordered_set<std::string> soundAssetLoading;
    std::recursive_mutex loadingLock;
};

State& S() {
    static State state;
    return state;
}

// The pools are cleared one by one because State holds a mutex, which cannot be assigned, so a
// fresh State cannot replace it.
const core::ResetHook kReset([] {
    State& s = S();
    s.texturePool.clear();
    s.assetPool.clear();
    s.soundPool.clear();
    s.soundAssetLoading.clear();
});

// Builds both the address for BundleManager and the assetPool key. For "menu" that is
// "sound/snd-menu", the form ContainsAsset expects, while the bundle is registered as "snd-menu"
// and its clip "click" is pooled as "menu.click".
std::string AssetKey(const std::string& name) { return "sound/snd-" + name; }

} // namespace

bool CachManager::ContainsTexture(const std::string& name) { return S().texturePool.contains(name); }

core::Ref<engine::Texture> CachManager::GetTexture(const std::string& name) {
    auto it = S().texturePool.find(name);
    if (it != S().texturePool.end()) return it->second;
    Develop::DevTools::Report("Unknown texture: " + name, "CachManager.GetTexture",
                              Develop::ReportLevel::warning, "Common");
    return nullptr;
}

void CachManager::SetTexture(const std::string& name, core::Ref<engine::Texture> texture) {
    S().texturePool[name] = std::move(texture);
}

bool CachManager::ContainsSound(const std::string& key) { return S().soundPool.contains(key); }

core::Ref<engine::AudioClip> CachManager::GetSound(const std::string& key) {
    auto it = S().soundPool.find(key);
    if (it != S().soundPool.end()) return it->second;
    Develop::DevTools::Report("Unknown clip: " + key, "CachManager.GetSound", Develop::ReportLevel::warning,
                              "Common");
    return nullptr;
}

void CachManager::SetSound(const std::string& key, core::Ref<engine::AudioClip> clip) {
    S().soundPool[key] = std::move(clip);
}

bool CachManager::ContainsAsset(const std::string& key) { return S().assetPool.contains(key); }

void CachManager::LoadSoundAsset(const std::string& name, std::function<void()> readyAction) {
    State& s = S();
    // Recursive: a bundle that is already loaded completes inside this call.
    std::lock_guard guard(s.loadingLock);
    // insert fails for a name already in the set, which is how a repeated request is told from the
    // first. It takes no further hold on the bundle, so one UnloadSoundAsset matches any number of
    // loads.
    if (!s.soundAssetLoading.insert(name).second) {
        if (readyAction) readyAction();
        return;
    }
    BundleManager::LoadBundle(AssetKey(name), "snd-" + name,
                              [name, readyAction = std::move(readyAction)](BundleDescriptor& bundle) {
                                  State& state = S();
                                  for (auto& clip : bundle.GetAllObjects<engine::AudioClip>())
                                      state.soundPool[name + "." + std::string(clip->Name())] = clip;
                                  state.assetPool[AssetKey(name)] = core::Ref<BundleDescriptor>(&bundle);
                                  if (readyAction) readyAction();
                              });
}

void CachManager::UnloadSoundAsset(const std::string& name) {
    State& s = S();
    auto it = s.assetPool.find(AssetKey(name));
    if (it == s.assetPool.end()) {
        core::Log::Message("Такой ассет отстуствует");
        return;
    }
    // The dot ends the name, so unloading "ui" leaves "ui2.click" in the pool.
    const std::string prefix = name + ".";
    for (auto sound = s.soundPool.begin(); sound != s.soundPool.end();)
        sound = sound->first.rfind(prefix, 0) == 0 ? s.soundPool.erase(sound) : std::next(sound);
    s.assetPool.erase(it);
    {
        std::lock_guard guard(s.loadingLock);
        s.soundAssetLoading.erase(name);
    }
    BundleManager::UnloadBundle("snd-" + name);
}

void CachManager::UnloadAllAssets() {
    State& s = S();
    std::lock_guard guard(s.loadingLock);
    // With the names forgotten, the next LoadSoundAsset of any of them goes to BundleManager again
    // instead of answering at once.
    s.soundAssetLoading.clear();
    s.assetPool.clear();
}

} // namespace Nimbra::Bundles
