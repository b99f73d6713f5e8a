#pragma once
// A recorded list of render commands that a render context executes later, in
// order: taking and releasing temporary textures, choosing and clearing the
// target, copies through a material and global textures. Lists are named for
// diagnostics and come from a pool (CommandListPool), so recording allocates
// nothing once the pool is warm.
#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/passes/RenderTargetHandle.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;

class CommandList {
public:
    enum class Op : uint8_t { GetTemporary, ReleaseTemporary, SetTarget, ClearTarget, Copy, GlobalTexture };

    // One recorded command; which fields matter depends on op.
    struct Command {
        Op op = Op::SetTarget;
        // GetTemporary, ReleaseTemporary, SetTarget: the texture; Copy: the source;
        // GlobalTexture: the property.
        int id = RenderTargetHandle::kCameraTarget;
        // Copy: the destination; GlobalTexture: the texture.
        int other = RenderTargetHandle::kCameraTarget;
        TargetDesc desc;
        bool clearDepth = true;
        bool clearColor = true;
        Color color{0.0f};
        // Copy: drawn through this (null: a plain copy), with this pass.
        Material* material = nullptr;
        int pass = 0;
    };

    explicit CommandList(std::string name = {})
        : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_.assign(name); }

    // A texture of the given size and filtering, held until released or the
    // camera's frame ends.
    void GetTemporaryRT(int id, int width, int height, TextureFilter filter = TextureFilter::Bilinear,
                        bool depth = false);
    void ReleaseTemporaryRT(int id);
    void SetRenderTarget(int id);
    void ClearRenderTarget(bool depth, bool color, const Color& clearColor);
    // Draws source over the whole destination through material (null: a plain copy).
    void Blit(int source, int destination, Material* material = nullptr, int pass = 0);
    void SetGlobalTexture(int property, int source);
    void SetGlobalTexture(std::string_view property, int source) {
        SetGlobalTexture(PropertyId(property), source);
    }

    void Clear() { commands_.clear(); }
    bool Empty() const { return commands_.empty(); }
    std::span<const Command> Commands() const { return commands_; }

private:
    Command& Add(Op op, int id);

    std::string name_;
    std::vector<Command> commands_;
};

} // namespace engine
