#pragma once
// A named 2-D texture. Pixel rows start at the bottom and v grows upward. The CPU
// copy is kept when the texture is readable (font pages, pickers) and dropped
// after upload otherwise. Uploads happen lazily on first use after a change.
// Resize keeps the object and its device handle, so holders see the new size.
#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"

#include "core/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture : public core::Object {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8, std::string name = {});
    ~Texture() override;

    // Decodes PNG bytes; on failure logs nothing and returns null with the reason.
    static core::Ref<Texture> FromPng(std::span<const std::byte> bytes, std::string name, std::string& error);
    // One white pixel, shared; unset texture properties sample it.
    static const core::Ref<Texture>& White();
    // One opaque black pixel, shared; for texture properties declared black.
    static const core::Ref<Texture>& Black();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return desc_.width; }
    int Height() const { return desc_.height; }
    TextureFormat Format() const { return desc_.format; }
    core::Vec2 TexelSize() const;

    TextureWrap Wrap() const { return desc_.wrap; }
    void SetWrap(TextureWrap wrap);
    TextureFilter Filter() const { return desc_.filter; }
    void SetFilter(TextureFilter filter);

    bool Readable() const { return readable_; }
    void SetReadable(bool readable) { readable_ = readable; }

    // Bytes per pixel follow the format; empty once uploaded when not readable.
    std::span<const uint8_t> Pixels() const { return pixels_; }
    // Edits in place; the change uploads on next use.
    std::vector<uint8_t>& EditPixels();
    void SetPixels(std::span<const uint8_t> pixels);
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);

    // New size (and optionally format), cleared to zero, same handle.
    virtual void Resize(int width, int height);
    void Resize(int width, int height, TextureFormat format);
    // New size with these pixels in the same format, same handle; throws when the
    // bytes do not fill the size.
    void Replace(int width, int height, std::vector<uint8_t> pixels);

    // The device texture, uploading first when needed.
    virtual TextureId GpuTexture();

protected:
    void OnRelease() override { FreeGpu(); }
    virtual void FreeGpu();
    const TextureDesc& Desc() const { return desc_; }
    TextureDesc& MutableDesc() { return desc_; }
    bool CurrentEpoch() const;
    void MarkEpoch();

    TextureId gpu_ = 0;

private:
    std::string name_;
    TextureDesc desc_;
    std::vector<uint8_t> pixels_;
    bool readable_ = false;
    bool dirty_ = true;
    bool hasPixels_ = true;
    uint32_t epoch_ = 0;
};

} // namespace engine
