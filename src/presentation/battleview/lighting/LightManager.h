#pragma once
// Lights the battle's models: it finds the light sources of the loaded scene, picks
// the level's default one, and writes each lit material's lookup texture and light
// direction when its entity is registered or a view spawns an object for it. The
// lookup textures come from the light-map helper unless a generator is set.
#include "core/Math.h"
#include "core/Ref.h"

#include <functional>
#include <map>

namespace engine {
class Material;
class SceneObject;
class Texture;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class BrdfLightSource;
class EntityView;

class LightManager : public core::Object {
public:
    static constexpr const char* kSurfaceName = "_Brdf_SurfaceData";
    static constexpr const char* kLightName = "_Brdf";
    static constexpr const char* kDirectionName = "_BrdfLight";
    // What a lit material whose surface texture is not a 2-D picture raises.
    static constexpr const char* kNotPictureError = "surface2D ololo pish pish!";

    // (surface, light data) -> the lookup texture, cached by the generator.
    using MapGenerator =
        std::function<core::Ref<engine::Texture>(engine::Texture& surface, engine::Texture* light)>;
    static void SetMapGenerator(MapGenerator generator);

    explicit LightManager(int defaultLightId);

    // 0 gives the default light (maybe none); an unknown id throws.
    BrdfLightSource* GetLightSourceByID(int id) const;
    BrdfLightSource* DefaultLight() const;
    void SetMaterial(EntityView& entity);
    void SetMaterialForSpawnedObject(EntityView& entity, engine::SceneObject& spawned);
    static bool IsMaterialUseBRDF(const engine::Material& material);
    // Throws when the surface texture is a render target rather than a picture.
    static void ApplyLightToMaterial(BrdfLightSource& light, const core::Vec3& position,
                                     engine::Material& material);
    static void ConfigObject(BrdfLightSource& light, engine::SceneObject& object, const core::Vec3& position);

private:
    int _defaultLightId;
    core::Weak<BrdfLightSource> _defaultLight;
    std::map<int, core::Weak<BrdfLightSource>> _sources;
};

} // namespace Tarvok::Battle::FrontEnd
