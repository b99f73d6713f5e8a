/*
 * Keeps a texture's description, its optional pixel bytes and its device handle in step. Edits
 * touch only the bytes or the description and set dirty_; GpuTexture then creates or updates the
 * device texture and, unless the texture is readable, drops the bytes. epoch_ records the Graphics
 * epoch the handle was made in, and a handle from another epoch is forgotten, not destroyed.
 */
#include "engine/render/Texture.h"

#include "engine/render/Graphics.h"

#include "core/Statics.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

core::Ref<Texture>& WhiteSlot() {
    static core::Ref<Texture> white;
    return white;
}

core::Ref<Texture>& BlackSlot() {
    static core::Ref<Texture> black;
    return black;
}

const core::ResetHook resetShared([] {
    WhiteSlot().Reset();
    BlackSlot().Reset();
});

const core::Ref<Texture>& OnePixel(core::Ref<Texture>& slot, const char* name, Color32 color) {
    if (!slot) {
        slot = core::Make<Texture>(1, 1, TextureFormat::Rgba8, name);
        // Readable, so the pixel survives the upload and can be sent again when the epoch changes.
        slot->SetReadable(true);
        slot->SetPixel(0, 0, color);
    }
    return slot;
}

} // namespace

Texture::Texture(int width, int height, TextureFormat format, std::string name)
    : name_(std::move(name)) {
    desc_.format = format;
    Resize(width, height, format);
}

// Inside a destructor the virtual call reaches this class's FreeGpu, not an override in a derived
// class.
Texture::~Texture() { FreeGpu(); }

const core::Ref<Texture>& Texture::White() { return OnePixel(WhiteSlot(), "white", Color32{}); }

const core::Ref<Texture>& Texture::Black() { return OnePixel(BlackSlot(), "black", Color32{0, 0, 0, 255}); }

core::Vec2 Texture::TexelSize() const {
    return {desc_.width > 0 ? 1.0f / static_cast<float>(desc_.width) : 0.0f,
            desc_.height > 0 ? 1.0f / static_cast<float>(desc_.height) : 0.0f};
}

void Texture::SetWrap(TextureWrap wrap) {
    if (desc_.wrap == wrap) return;
    desc_.wrap = wrap;
    dirty_ = true;
}

void Texture::SetFilter(TextureFilter filter) {
    if (desc_.filter == filter) return;
    desc_.filter = filter;
    dirty_ = true;
}

// Dropped pixels come back as zeros, not as the image that was uploaded. The change is marked at
// the call, so writes through a kept reference after an upload go unnoticed; ask again for each
// round of edits.
std::vector<uint8_t>& Texture::EditPixels() {
    const size_t size = static_cast<size_t>(desc_.width) * desc_.height * BytesPerPixel(desc_.format);
    if (pixels_.size() != size) pixels_.assign(size, 0);
    dirty_ = true;
    hasPixels_ = true;
    return pixels_;
}

void Texture::SetPixels(std::span<const uint8_t> pixels) {
    auto& p = EditPixels();
    // Short input leaves the remaining bytes as they were, and surplus input is ignored.
    std::copy_n(pixels.begin(), std::min(pixels.size(), p.size()), p.begin());
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= desc_.width || y >= desc_.height || pixels_.empty()) return {0, 0, 0, 0};
    const int bpp = BytesPerPixel(desc_.format);
    // Rows lie one after another: in an image 4 wide at 4 bytes a texel, (1, 2) starts at (2 * 4 +
    // 1) * 4 = 36.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * desc_.width + x) * bpp];
    // A one-byte texel is an alpha value, so it reads as white with that alpha.
    if (bpp == 1) return {255, 255, 255, p[0]};
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= desc_.width || y >= desc_.height) return;
    auto& pixels = EditPixels();
    const int bpp = BytesPerPixel(desc_.format);
    uint8_t* p = &pixels[(static_cast<size_t>(y) * desc_.width + x) * bpp];
    if (bpp == 1) {
        p[0] = color.a;
    } else {
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = color.a;
    }
}

void Texture::Resize(int width, int height) { Texture::Resize(width, height, desc_.format); }

void Texture::Resize(int width, int height, TextureFormat format) {
    desc_.width = std::max(width, 0);
    desc_.height = std::max(height, 0);
    desc_.format = format;
    const size_t size = static_cast<size_t>(desc_.width) * desc_.height * BytesPerPixel(format);
    // A smaller image gives the larger one's memory back rather than keeping it reserved.
    if (pixels_.size() == size)
        std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    else
        std::vector<uint8_t>(size, 0).swap(pixels_);
    hasPixels_ = true;
    dirty_ = true;
}

void Texture::Replace(int width, int height, std::vector<uint8_t> pixels) {
    const size_t size =
        static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * BytesPerPixel(desc_.format);
    // Checked before anything changes, so a throw leaves the texture as it was.
    if (pixels.size() != size)
        throw std::invalid_argument(
            fmt::format("texture {}: {} bytes for {} x {} texels", name_, pixels.size(), width, height));
    desc_.width = std::max(width, 0);
    desc_.height = std::max(height, 0);
    pixels_ = std::move(pixels);
    hasPixels_ = true;
    dirty_ = true;
}

TextureId Texture::GpuTexture() {
    // This comes first because the dirty test below could otherwise return a handle from another
    // epoch.
    if (!CurrentEpoch()) {
        gpu_ = 0;
        dirty_ = true;
        MarkEpoch();
    }
    if (!dirty_ && gpu_) return gpu_;
    RenderDevice& device = Graphics::Device();
    std::span<const std::byte> bytes;
    if (hasPixels_) bytes = std::as_bytes(std::span<const uint8_t>(pixels_));
    if (gpu_)
        device.UpdateTexture(gpu_, desc_, bytes);
    else
        gpu_ = device.CreateTexture(desc_, bytes);
    dirty_ = false;
    if (!readable_) {
        // Only the device keeps the image now; a later edit starts from a cleared one.
        pixels_.clear();
        pixels_.shrink_to_fit();
        hasPixels_ = false;
    }
    return gpu_;
}

bool Texture::CurrentEpoch() const { return epoch_ == Graphics::Epoch(); }

void Texture::MarkEpoch() { epoch_ = Graphics::Epoch(); }

// Called from both OnRelease and the destructor; the zeroed handle keeps a second call from
// destroying twice. Setting dirty_ makes a later GpuTexture create the texture anew.
void Texture::FreeGpu() {
    if (gpu_ && CurrentEpoch()) Graphics::Device().DestroyTexture(gpu_);
    gpu_ = 0;
    dirty_ = true;
}

} // namespace engine
