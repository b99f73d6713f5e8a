// PNG decoding for Texture and for one-channel pictures, kept apart so only this file
// sees the image library.
#include "engine/render/PngAlpha.h"
#include "engine/render/Texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

core::Ref<Texture> Texture::FromPng(std::span<const std::byte> bytes, std::string name, std::string& error) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not a PNG image";
        return nullptr;
    }
    auto texture = core::Make<Texture>(width, height, TextureFormat::Rgba8, std::move(name));
    auto& pixels = texture->EditPixels();
    // Files store the top row first; textures start at the bottom.
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<size_t>(height - 1 - y) * row],
                    decoded + static_cast<size_t>(y) * row, row);
    stbi_image_free(decoded);
    return texture;
}

bool DecodePngAlpha(std::span<const std::byte> bytes, int& width, int& height, std::vector<uint8_t>& alpha,
                    std::string& error) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not a PNG image";
        return false;
    }
    // A grey image is read as it is; any other keeps its alpha, the last of four.
    const int wanted = channels == 1 ? 1 : 4;
    stbi_uc* decoded = stbi_load_from_memory(data, size, &width, &height, &channels, wanted);
    if (!decoded) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not a PNG image";
        return false;
    }
    const size_t w = static_cast<size_t>(width);
    alpha.resize(w * static_cast<size_t>(height));
    // Files store the top row first; textures start at the bottom.
    for (int y = 0; y < height; ++y) {
        const stbi_uc* from = decoded + static_cast<size_t>(y) * w * wanted;
        uint8_t* to = &alpha[static_cast<size_t>(height - 1 - y) * w];
        for (size_t x = 0; x < w; ++x)
            to[x] = from[x * wanted + (wanted - 1)];
    }
    stbi_image_free(decoded);
    return true;
}

} // namespace engine
