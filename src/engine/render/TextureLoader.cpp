/*
 * Registers a loader for the png extension that decodes an asset's bytes into a Texture, and turns
 * a failed decode into an exception that names the file.
 */
#include "engine/render/TextureLoader.h"

#include "engine/assets/AssetFile.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"

#include <stdexcept>

namespace engine {

void RegisterTextureLoader(Resources& resources) {
    resources.RegisterLoader<Texture>({"png"}, [](AssetFile& file) {
        std::string error;
        auto texture = Texture::FromPng(std::as_bytes(std::span(file.bytes)), file.path, error);
        if (!texture) throw std::runtime_error(file.filePath + ": " + error);
        return texture;
    });
}

} // namespace engine
