#pragma once
// A recorded list of render commands that a render context executes later, in
// order: taking and releasing temporary textures, choosing and clearing the
// target, copies through a material and global textures. Lists are named for
// diagnostics and come from a pool (CommandListPool), so recording allocates
// nothing once the pool is warm.
#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/passes/RenderTargetHandle.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Material;

class CommandList {
public:
    struct GetTemporary {
        int id = 0;
        TargetDesc desc;
    };
    struct ReleaseTemporary {
        int id = 0;
    };
    struct SetTarget {
        int id = RenderTargetHandle::kCameraTarget;
    };
    struct ClearTarget {
        bool depth = true;
        bool color = true;
        Color clearColor{0.0f};
    };
    // Draws source over the whole destination through material (null: a plain copy).
    struct Copy {
        int source = RenderTargetHandle::kCameraTarget;
        int destination = RenderTargetHandle::kCameraTarget;
        Material* material = nullptr;
        int pass = 0;
    };
    struct GlobalTexture {
        int property = 0;
        int source = RenderTargetHandle::kCameraTarget;
    };
    using Command = std::variant<GetTemporary, ReleaseTemporary, SetTarget, ClearTarget, Copy, GlobalTexture>;

    explicit CommandList(std::string name = {})
        : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_.assign(name); }

    // A texture of the given size and filtering, held until released or the
    // camera's frame ends.
    void GetTemporaryRT(int id, int width, int height, TextureFilter filter = TextureFilter::Bilinear,
                        bool depth = false);
    void ReleaseTemporaryRT(int id) { commands_.push_back(ReleaseTemporary{id}); }
    void SetRenderTarget(int id) { commands_.push_back(SetTarget{id}); }
    void ClearRenderTarget(bool depth, bool color, const Color& clearColor) {
        commands_.push_back(ClearTarget{depth, color, clearColor});
    }
    void Blit(int source, int destination, Material* material = nullptr, int pass = 0) {
        commands_.push_back(Copy{source, destination, material, pass});
    }
    void SetGlobalTexture(int property, int source) { commands_.push_back(GlobalTexture{property, source}); }
    void SetGlobalTexture(std::string_view property, int source) {
        SetGlobalTexture(PropertyId(property), source);
    }

    void Clear() { commands_.clear(); }
    bool Empty() const { return commands_.empty(); }
    std::span<const Command> Commands() const { return commands_; }

private:
    std::string name_;
    std::vector<Command> commands_;
};

} // namespace engine
