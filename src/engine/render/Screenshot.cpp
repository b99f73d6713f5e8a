/*
 * Both capture functions go through Capture, which reads a device rectangle into an Image; a
 * failed or empty read leaves it 0 by 0, which SavePng then refuses.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {
namespace {

Image Capture(TargetId target, const RectInt& rect) {
    Image image;
    std::vector<uint8_t> rgba;
    if (rect.width <= 0 || rect.height <= 0) return image;
    if (!Graphics::Device().ReadPixels(target, rect, rgba)) return image;
    image.width = rect.width;
    image.height = rect.height;
    image.rgba = std::move(rgba);
    return image;
}

} // namespace

Color32 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes a pixel: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Image CaptureScreen(const RectInt& rect) {
    const RectInt frame = Graphics::ScreenFrame();
    // rect counts from the corner of the screen frame, so the frame's offset is added; target 0 is
    // the screen.
    return Capture(0, {rect.x + frame.x, rect.y + frame.y, rect.width, rect.height});
}

Image CaptureTexture(RenderTexture& texture) {
    return Capture(texture.GpuTarget(), {0, 0, texture.Width(), texture.Height()});
}

bool SavePng(const Image& image, const std::filesystem::path& path, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "empty image";
        return false;
    }
    // For an image 2 wide and 3 high the stride is 8 and the last row starts at byte 16; the
    // writer then steps to 8 and 0.
    const int stride = image.width * 4;
    // Images keep the bottom row first; a negative stride from the last row flips them.
    const uint8_t* last = image.rgba.data() + static_cast<size_t>(image.height - 1) * stride;
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, last, -stride)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace engine
