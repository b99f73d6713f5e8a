#pragma once
// A device that draws nothing: it hands out handles, keeps what was uploaded so
// tests can look, and records each pass and draw so tests can count and order
// them. It reads the uniform declarations of program sources, so materials bind
// their values just as on a real device. The game runs on it headless.
#include "engine/render/RenderDevice.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class NullRenderDevice : public RenderDevice {
public:
    struct RecordedDraw {
        ProgramId program = 0;
        TargetId target = 0;
        uint32_t indexCount = 0;
        RenderState state;
        std::vector<TextureBinding> textures;
        std::vector<UniformValue> uniforms;
    };

    const char* Name() const override { return "null"; }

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
    void BeginPass(const PassDesc& pass) override;
    void Draw(const DrawCall& call) override;
    void EndPass() override;
    bool ReadPixels(TargetId target, const RectInt& rect, std::vector<uint8_t>& rgba) override;

    const std::vector<RecordedDraw>& Draws() const { return draws_; }
    const std::vector<PassDesc>& Passes() const { return passes_; }
    void ClearRecord() {
        draws_.clear();
        passes_.clear();
    }
    // Live handles, so tests can see that resources free what they made.
    size_t LiveBuffers() const { return buffers_.size(); }
    size_t LiveTextures() const { return textures_.size(); }
    size_t LivePrograms() const { return programs_.size(); }
    size_t LiveDepthBuffers() const { return depths_.size(); }
    const std::vector<std::byte>* BufferData(BufferId id) const;
    const TextureDesc* TextureInfo(TextureId id) const;
    // The recorded value of a uniform by name, or null when the program lacks it.
    const UniformValue* Uniform(const RecordedDraw& draw, std::string_view name) const;

private:
    uint32_t next_ = 1;
    std::unordered_map<BufferId, std::vector<std::byte>> buffers_;
    std::unordered_map<TextureId, TextureDesc> textures_;
    std::unordered_map<TargetId, TextureId> targets_;
    std::unordered_set<TargetId> depths_;
    std::unordered_map<ProgramId, std::vector<UniformInfo>> programs_;
    TargetId currentTarget_ = 0;
    std::vector<RecordedDraw> draws_;
    std::vector<PassDesc> passes_;
};

} // namespace engine
