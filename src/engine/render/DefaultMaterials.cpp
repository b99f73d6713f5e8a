/*
 * Makes one material per surface kind on first request and hands the same one to later callers. A
 * request is first reduced to one of three keys, which then picks both the map entry and the
 * shader.
 */
#include "engine/render/DefaultMaterials.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"

#include <map>

namespace engine {

namespace {
constexpr const char* kLitShader = "Tarvok/Lit";
constexpr const char* kGlowShader = "Tarvok/Unlit";
constexpr const char* kGroundShader = "Tarvok/Ground";

// The transparent comparator lets a string_view be looked up without building a string. An entry
// may hold null, and For returns that as its answer until the reset hook clears the map.
std::map<std::string, core::Ref<Material>, std::less<>> gMaterials;
core::ResetHook gReset([] { gMaterials.clear(); });
} // namespace

std::string DefaultMaterials::ShaderOf(std::string_view kind) {
    if (kind == "glow") return kGlowShader;
    return kind == "ground" ? kGroundShader : kLitShader;
}

core::Ref<Material> DefaultMaterials::For(std::string_view kind) {
    // Unknown kinds fold into "lit" before the lookup, so "metal" and "wood" share the material
    // named "default.lit" and do not split batches.
    const std::string_view key = kind == "glow" || kind == "ground" ? kind : "lit";
    auto found = gMaterials.find(key);
    if (found != gMaterials.end()) return found->second;
    const std::string shaderName = ShaderOf(key);
    core::Ref<Shader> shader = ShaderLibrary::Find(shaderName);
    core::Ref<Material> material;
    if (shader)
        material = core::Make<Material>(shader, std::string("default.") + std::string(key));
    else
        core::Log::Warning("materials: no shader '{}' for '{}' surfaces", shaderName, key);
    // A missing shader is remembered too, so the warning comes once.
    gMaterials.emplace(std::string(key), material);
    return material;
}

} // namespace engine
