#pragma once
// The GL ES 3.0 back end. It links the system GL ES library and draws with
// whatever context is current on the calling thread, which the platform layer
// (or a test) creates first. Handles are GL object names.
#include "engine/render/RenderDevice.h"

#include <memory>

namespace engine {

class GlesRenderDevice : public RenderDevice {
public:
    GlesRenderDevice();
    ~GlesRenderDevice() override;

    // The GL version and renderer strings, for the log.
    std::string Describe() const;

    const char* Name() const override { return "gles3"; }

    BufferId CreateBuffer(BufferKind kind, std::span<const std::byte> data, bool dynamic) override;
    void UpdateBuffer(BufferId id, std::span<const std::byte> data) override;
    void DestroyBuffer(BufferId id) override;
    TextureId CreateTexture(const TextureDesc& desc, std::span<const std::byte> pixels) override;
    void UpdateTexture(TextureId id, const TextureDesc& desc, std::span<const std::byte> pixels) override;
    void DestroyTexture(TextureId id) override;
    TargetId CreateTarget(const TargetDesc& desc, TextureId& colorTexture) override;
    void DestroyTarget(TargetId id) override;
    void DropTargetDepth(TargetId id) override;
    ProgramInfo CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) override;
    void DestroyProgram(ProgramId id) override;
    std::string CheckProgram(std::string_view vertexSource, std::string_view fragmentSource) override;
    bool ReleaseCompiler() override;
    void BeginPass(const PassDesc& pass) override;
    void Draw(const DrawCall& call) override;
    void EndPass() override;
    bool ReadPixels(TargetId target, const RectInt& rect, std::vector<uint8_t>& rgba) override;

    // For a keeping device's picture of the screen (KeepingRenderDevice::ScreenLayer):
    // whether the screen is single-sampled, so that it can be copied onto; a target of
    // its colour format with no depth; a rectangle that draws and clears keep inside,
    // or none; and copies of a rectangle from a target onto the screen and back.
    bool ScreenLayerFits() const;
    TargetId CreateScreenLayer(int width, int height, TextureId& colorTexture);
    void SetScissor(const RectInt* rect);
    void CopyToScreen(TargetId from, const RectInt& rect);
    void CopyFromScreen(TargetId to, const RectInt& rect);

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace engine
