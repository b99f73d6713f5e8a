/*
 * Hands out one shared material for each combination of texture, layer and blending. GetMaterial
 * looks in the cache first and on a miss clones the template from Prefab, sets its queue, blend
 * factors and texture, and stores it. The cache owns the materials and callers get bare pointers,
 * so one who keeps a material past Clear needs a Ref of its own.
 */
#include "battle/view/shots/ShotMaterialManager.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
// Keyed by the pair itself, never by a hash of it, so no two looks can share a slot.
using Key = std::tuple<const engine::Texture*, int, int>;

struct Cache {
    std::map<Key, core::Ref<engine::Material>> materials;
    core::Ref<engine::Material> prefab;
    bool prefabLoaded = false;
};
Cache gCache;
core::ResetHook gReset([] { gCache = Cache{}; });

engine::Material* Prefab() {
    // The flag is set before the attempt, so a failed load is neither repeated nor logged again
    // until gCache is reset.
    if (!gCache.prefabLoaded) {
        gCache.prefabLoaded = true;
        if (Nimbra::Common::Utillities::HasResources() &&
            Nimbra::Common::Utillities::Resources().HasLoader<engine::Material>())
            gCache.prefab = Nimbra::Common::Utillities::LoadResource<engine::Material>(
                ShotMaterialManager::kTemplatePath);
        if (!gCache.prefab) {
            if (core::Ref<engine::Shader> shader =
                    engine::ShaderLibrary::Find(ShotMaterialManager::kFallbackShader))
                gCache.prefab = core::Make<engine::Material>(shader, "SpriteShotMaterial");
        }
        if (!gCache.prefab) core::Log::Error("shots: no material '{}'", ShotMaterialManager::kTemplatePath);
    }
    return gCache.prefab.Get();
}
} // namespace

engine::Material* ShotMaterialManager::GetMaterial(engine::Texture* texture, ShotSpriteLayer layer,
                                                   ShotSpriteBlending blending) {
    const Key key{texture, static_cast<int>(layer), static_cast<int>(blending)};
    auto found = gCache.materials.find(key);
    if (found != gCache.materials.end()) return found->second.Get();
    engine::Material* prefab = Prefab();
    if (!prefab) return nullptr;
    // The changes below go to a clone, so the template stays as loaded for the next combination.
    core::Ref<engine::Material> material = prefab->Clone();
    material->SetRenderQueue(layer == ShotSpriteLayer::BackGround   ? kBackgroundQueue
                             : layer == ShotSpriteLayer::Foreground ? kForegroundQueue
                                                                    : kOverlayQueue);
    const bool additive = blending == ShotSpriteBlending::Additive;
    material->SetFloat("_BlendingModeScr", additive ? 1.0f : 5.0f);
    material->SetFloat("_BlendingModeDst", additive ? 1.0f : 10.0f);
    // Without a texture the clone keeps what the template had, and requests without one share it
    // when layer and blending match.
    if (texture) material->SetTexture("_MainTex", core::Ref<engine::Texture>(texture));
    gCache.materials.emplace(key, material);
    return material.Get();
}

// Drops the materials but keeps the template, so the next miss clones without loading it again.
void ShotMaterialManager::Clear() { gCache.materials.clear(); }

size_t ShotMaterialManager::CachedCount() { return gCache.materials.size(); }

} // namespace Tarvok::Battle::FrontEnd
