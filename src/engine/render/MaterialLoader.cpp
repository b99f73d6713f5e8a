/*
 * Registers a loader that parses a material file's text and builds the Material from it, throwing
 * the error text if either step fails.
 */
#include "engine/render/MaterialLoader.h"

#include "engine/assets/AssetFile.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

#include <stdexcept>

namespace engine {

void RegisterMaterialLoader(Resources& resources) {
    resources.RegisterLoader<Material>({"material"}, [&resources](AssetFile& file) {
        const std::string_view text = file.Text();
        // Filled by findShader during Parse and then given to Build, so the material uses the very
        // shader its keys were checked against. Holding the reference here also keeps the
        // ShaderSource alive while Parse reads it.
        core::Ref<Shader> shader;
        auto findShader = [&shader](std::string_view name) -> const ShaderSource* {
            shader = ShaderLibrary::Find(name);
            return shader ? &shader->Source() : nullptr;
        };
        // The registry puts the file's name before the error.
        std::string error;
        std::optional<MaterialSource> source = MaterialFile::Parse(text, {}, findShader, error);
        if (!source) throw std::runtime_error(error);
        auto findTexture = [&resources](std::string_view path) { return resources.Load<Texture>(path); };
        core::Ref<Material> material =
            MaterialFile::Build(*source, shader, file.path, findTexture, {}, error);
        if (!material) throw std::runtime_error(error);
        return material;
    });
}

} // namespace engine
