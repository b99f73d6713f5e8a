/*
 * Converts between RGBA pictures and PNG bytes in memory through the stb libraries, whose code is
 * compiled here.
 */
#include "baker/image/Png.h"

#include "baker/framework/BakeError.h"

// Kept static so that no other part of the program that also carries these can clash.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace bake {

namespace {

// Receives the encoder's output through its void context, which must point to the byte vector;
// appending lets the data arrive in one piece or several.
void Collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::vector<uint8_t> EncodePng(const Image& image) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(Collect, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4);
    return out;
}

std::vector<uint8_t> EncodeAlphaPng(const Image& image) {
    // One byte a texel, taken from offset 3 of each RGBA group: texel 2 reads pixels[11].
    std::vector<uint8_t> alpha(size_t(image.width) * size_t(image.height));
    for (size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = image.pixels[i * 4 + 3];
    std::vector<uint8_t> out;
    stbi_write_png_to_func(Collect, &out, image.width, image.height, 1, alpha.data(), image.width);
    return out;
}

Image DecodePng(const std::vector<uint8_t>& bytes, const std::string& name) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so the copy below may rely
    // on w * h * 4 bytes.
    uint8_t* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!data) throw BakeError(name, "", "is not a readable PNG picture");
    Image image(w, h);
    std::copy(data, data + size_t(w) * size_t(h) * 4, image.pixels.begin());
    stbi_image_free(data);
    return image;
}

} // namespace bake
