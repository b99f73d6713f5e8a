#include "engine/scene/EngineComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/Light.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"

namespace engine {
namespace {

template <class E>
void ReadEnum(FieldReader& f, std::string_view key, E& value,
              std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!f.Read(key, text)) return;
    for (const auto& [name, e] : names)
        if (text == name) {
            value = e;
            return;
        }
    f.Error(key, "unknown value '" + text + "'");
}

void RegisterRendering() {
    ComponentRegistry::Register<MeshFilter>("MeshFilter", [](MeshFilter& c, FieldReader& f) {
        core::Ref<Mesh> mesh;
        if (f.Read("mesh", mesh)) c.SetSharedMesh(mesh);
    });
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& c, FieldReader& f) {
        std::vector<core::Ref<Material>> materials;
        if (f.Read("materials", materials)) c.SetSharedMaterials(std::move(materials));
    });
    ComponentRegistry::Register<Camera>("Camera", [](Camera& c, FieldReader& f) {
        f.Read("orthographic", c.orthographic);
        f.Read("fov", c.fieldOfView);
        f.Read("orthographicSize", c.orthographicSize);
        f.Read("near", c.nearPlane);
        f.Read("far", c.farPlane);
        int mask = 0;
        if (f.Read("mask", mask)) c.cullingMask = static_cast<uint32_t>(mask);
        ReadEnum(
            f, "clear", c.clearFlags,
            {{"color", ClearFlags::Color}, {"depth", ClearFlags::DepthOnly}, {"none", ClearFlags::None}});
        core::Color color;
        if (f.Read("clearColor", color)) c.clearColor = color.ToVec4();
        f.Read("viewport", c.viewport);
        f.Read("depth", c.depth);
    });
    ComponentRegistry::Register<Light>("Light", [](Light& c, FieldReader& f) {
        ReadEnum(f, "kind", c.kind,
                 {{"key", Light::Kind::Key}, {"rim", Light::Kind::Rim}, {"ambient", Light::Kind::Ambient}});
        core::Color color;
        if (f.Read("color", color)) c.color = color.ToVec4();
        if (f.Read("ground", color)) c.groundColor = color.ToVec4();
        f.Read("intensity", c.intensity);
    });
}

} // namespace

void RegisterEngineComponents() { RegisterRendering(); }

} // namespace engine
