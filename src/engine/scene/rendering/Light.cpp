/*
 * Writes one light's colour, and for a key light its direction, to the shader globals of its kind.
 */
#include "engine/scene/rendering/Light.h"

#include "engine/render/ShaderGlobals.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Light::Publish() const {
    // Intensity leaves alpha alone: (1, 0.5, 0, 1) at intensity 2 becomes (2, 1, 0, 1).
    const Color scaled(core::Vec3(color) * intensity, color.a);
    switch (kind) {
    case Kind::Key:
        // The shaders want the direction towards the light.
        SetGlobal("_KeyLightDirection", core::Vec4(-Owner().Forward(), 0.0f));
        SetGlobal("_KeyLightColor", scaled);
        break;
    case Kind::Rim:
        SetGlobal("_RimLightColor", scaled);
        break;
    case Kind::Ambient:
        SetGlobal("_SkyAmbient", scaled);
        SetGlobal("_GroundAmbient", Color(core::Vec3(groundColor) * intensity, groundColor.a));
        break;
    }
}

} // namespace engine
