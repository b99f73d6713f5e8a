/*
 * Hands out materials by texture, layer and blending, building each on first request and serving
 * the same pointer afterwards. GetMaterial looks in a file-wide cache; on a miss it clones the
 * template that Prefab loads, sets queue, blend factors and texture on the clone, and stores it.
 * The cache owns the materials, so a caller that needs one past Clear must hold its own reference.
 */
#include "presentation/battleview/shots/ShotMaterialManager.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
// Keyed by the look itself, never by a hash of it, so no two looks can share a slot.
struct CashKey {
    const engine::Texture* _textureId;
    int _layer;
    int _blending;
    bool operator<(const CashKey& other) const {
        return std::tie(_textureId, _layer, _blending) <
               std::tie(other._textureId, other._layer, other._blending);
    }
};

struct Cache {
    std::map<CashKey, core::Ref<engine::Material>> _cash;
    core::Ref<engine::Material> _materialPrefab;
    bool prefabLoaded = false;
};
Cache gCache;
core::ResetHook gReset([] { gCache = Cache{}; });

// The flag is raised before loading, so the load and the shader fallback are tried once, failure
// included: later calls return null without a second error line until the reset hook replaces the
// whole cache.
engine::Material* Prefab() {
    if (!gCache.prefabLoaded) {
        gCache.prefabLoaded = true;
        if (Nimbra::Common::Utillities::HasResources() &&
            Nimbra::Common::Utillities::Resources().HasLoader<engine::Material>())
            gCache._materialPrefab = Nimbra::Common::Utillities::LoadResource<engine::Material>(
                ShotMaterialManager::kTemplatePath);
        if (!gCache._materialPrefab) {
            if (core::Ref<engine::Shader> shader =
                    engine::ShaderLibrary::Find(ShotMaterialManager::kFallbackShader))
                gCache._materialPrefab = core::Make<engine::Material>(shader, "SpriteShotMaterial");
        }
        if (!gCache._materialPrefab)
            core::Log::Error("shots: no material '{}'", ShotMaterialManager::kTemplatePath);
    }
    return gCache._materialPrefab.Get();
}
} // namespace

engine::Material* ShotMaterialManager::GetMaterial(engine::Texture* texture, ShotSpriteLayer layer,
                                                   ShotSpriteBlending blending) {
    const CashKey key{texture, static_cast<int>(layer), static_cast<int>(blending)};
    auto found = gCache._cash.find(key);
    if (found != gCache._cash.end()) return found->second.Get();
    engine::Material* prefab = Prefab();
    // A failure is not stored, so the cache never holds a null material.
    if (!prefab) return nullptr;
    core::Ref<engine::Material> material = prefab->Clone();
    // Whatever is neither background nor foreground lands in the overlay queue, including an
    // integer outside the enum that was cast to it.
    material->SetRenderQueue(layer == ShotSpriteLayer::BackGround   ? kBackgroundQueue
                             : layer == ShotSpriteLayer::Foreground ? kForegroundQueue
                                                                    : kOverlayQueue);
    const bool additive = blending == ShotSpriteBlending::Additive;
    material->SetFloat("_BlendingModeScr", additive ? 1.0f : 5.0f);
    material->SetFloat("_BlendingModeDst", additive ? 1.0f : 10.0f);
    if (texture) material->SetTexture("_MainTex", core::Ref<engine::Texture>(texture));
    gCache._cash.emplace(key, material);
    return material.Get();
}

// Keeps the loaded template, so the next request clones it without loading again.
void ShotMaterialManager::Clear() { gCache._cash.clear(); }

size_t ShotMaterialManager::CachedCount() { return gCache._cash.size(); }

} // namespace Tarvok::Battle::FrontEnd
