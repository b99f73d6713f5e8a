/*
 * Lights battle models through a lookup texture built from a material's surface texture and a
 * light's own data. The constructor indexes the scene's light sources by id; SetMaterial and
 * SetMaterialForSpawnedObject pick the entity's light and pass it, with a position, down to
 * ApplyLightToMaterial, which writes the direction and the lookup. Sources are held weakly, so a
 * light may vanish after it was indexed.
 */
#include "presentation/battleview/lighting/LightManager.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Renderer.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/lighting/BrdfLightSource.h"
#include "presentation/battleview/render/BrdfMapLightGeterator.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Tarvok::Battle::FrontEnd {

namespace {
LightManager::MapGenerator gGenerator;
core::ResetHook gReset([] { gGenerator = nullptr; });

bool AnySharedUsesBrdf(const engine::Renderer& renderer) {
    for (const auto& material : renderer.SharedMaterials())
        if (material && LightManager::IsMaterialUseBRDF(*material)) return true;
    return false;
}

// Shared materials are only inspected; writing goes to the renderer's own ones, so one entity's
// light does not reach others using the same shared material. The early return leaves renderers
// with nothing to light untouched.
void LightRenderer(BrdfLightSource& light, engine::Renderer& renderer, const core::Vec3& position) {
    if (!AnySharedUsesBrdf(renderer)) return;
    for (size_t i = 0; i < renderer.SharedMaterials().size(); ++i)
        if (engine::Material* own = renderer.OwnMaterial(i))
            LightManager::ApplyLightToMaterial(light, position, *own);
}
} // namespace

void LightManager::SetMapGenerator(MapGenerator generator) { gGenerator = std::move(generator); }

LightManager::LightManager(int defaultLightId)
    : _defaultLightId(defaultLightId) {
    for (BrdfLightSource* source : engine::SceneManager::Get().FindComponents<BrdfLightSource>(true)) {
        // On a duplicate id the first source found wins and later ones are ignored.
        if (_sources.count(source->ID())) continue;
        _sources[source->ID()] = source;
        if (source->ID() == _defaultLightId) {
            _defaultLight = source;
            core::Log::Message("DefauktLight is {}", source->ID());
        }
    }
}

BrdfLightSource* LightManager::DefaultLight() const { return _defaultLight.Get(); }

BrdfLightSource* LightManager::GetLightSourceByID(int id) const {
    if (id == 0) return _defaultLight.Get();
    auto found = _sources.find(id);
    // An id that was indexed but whose source has since been destroyed fails like an unknown one.
    if (found == _sources.end() || !found->second) {
        throw std::runtime_error("There is no object with such ID: " + std::to_string(id) + " in scene");
    }
    return found->second.Get();
}

void LightManager::SetMaterial(EntityView& entity) {
    BrdfLightSource* light = GetLightSourceByID(entity.LightSourceID());
    if (!light) return;
    for (engine::SceneObject* part : entity.GetPartObjects()) {
        // Caught per part, so one with an unusable surface texture is logged and the remaining
        // parts are still lit. An unknown light id is thrown before this loop and reaches the
        // caller.
        try {
            ConfigObject(*light, *part, part->Position());
        } catch (const std::exception& e) {
            core::Log::Error("BRDF configuration error {}: {}", part->Name(), e.what());
        }
    }
}

void LightManager::SetMaterialForSpawnedObject(EntityView& entity, engine::SceneObject& spawned) {
    BrdfLightSource* light = GetLightSourceByID(entity.LightSourceID());
    if (!light) return;
    engine::SceneObject* root = entity.RootObject();
    // The whole spawned object is lit from the entity's root position, unlike SetMaterial, which
    // uses each part's own; without a root, the spawned object's position stands in.
    const core::Vec3 position = root ? root->Position() : spawned.Position();
    for (engine::Renderer* renderer : spawned.GetComponentsInChildren<engine::Renderer>(false))
        if (renderer->IsAlive()) LightRenderer(*light, *renderer, position);
}

bool LightManager::IsMaterialUseBRDF(const engine::Material& material) {
    return material.HasProperty(kSurfaceName);
}

void LightManager::ConfigObject(BrdfLightSource& light, engine::SceneObject& object,
                                const core::Vec3& position) {
    if (engine::Renderer* renderer = object.GetComponent<engine::Renderer>())
        LightRenderer(light, *renderer, position);
}

void LightManager::ApplyLightToMaterial(BrdfLightSource& light, const core::Vec3& position,
                                        engine::Material& material) {
    // A renderer passes on all its materials once one of them qualifies, so the others are
    // filtered out here.
    if (!IsMaterialUseBRDF(material)) return;
    core::Ref<engine::Texture> surface = material.GetTexture(kSurfaceName);
    if (!surface) return;
    // The lookup is drawn from a picture; a render target is not one.
    if (dynamic_cast<engine::RenderTexture*>(surface.Get())) throw std::runtime_error(kNotPictureError);
    core::Vec3 direction = light.Owner().Forward();
    // A point light's direction runs from the lit position to the light: a light at (3, 104, 0)
    // over (0, 100, 0) gives (0.6, 0.8, 0). At zero distance normalising would divide by zero, so
    // straight up is used.
    if (light.LightType() == LightSourceType::Point) {
        const core::Vec3 towards = light.Owner().Position() - position;
        direction = glm::length(towards) > 0.0f ? glm::normalize(towards) : core::Vec3(0.0f, 1.0f, 0.0f);
    }
    material.SetVector(kDirectionName, core::Vec4(direction, 0.0f));
    if (gGenerator) {
        material.SetTexture(kLightName, gGenerator(*surface, light.LightData()));
    } else if (core::Ref<engine::RenderTexture> map = BrdfMapLightGeterator::GetBRDFmap(
                   surface, core::Ref<engine::Texture>(light.LightData()))) {
        material.SetTexture(kLightName, map);
    }
}

} // namespace Tarvok::Battle::FrontEnd
