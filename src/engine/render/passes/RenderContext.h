#pragma once
// Executes command lists and culled draws for one camera's frame. It holds the
// temporary textures the lists took, by id, and gives them back to the pool when
// released or when the frame ends.
#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/passes/CommandList.h"

#include "core/Ref.h"

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class FrameRenderer;
class Material;
class RenderTexture;
class RenderTexturePool;
class Texture;

// Every shader of this engine has one pass, carrying this tag.
inline constexpr std::string_view kForwardPassTag = "TarvokForward";

// Which collected items a culled draw takes.
struct DrawFilter {
    int minQueue = std::numeric_limits<int>::min();
    int maxQueue = std::numeric_limits<int>::max();
    uint32_t layerMask = 0xFFFFFFFFu;
};

class RenderContext {
public:
    RenderContext(FrameRenderer& renderer, const CameraView& camera, std::span<const DrawItem> items,
                  RenderTexturePool& pool);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    void ExecuteCommandList(const CommandList& commands);
    // Draws the camera's items that pass the filter and carry one of the pass tags
    // into the current target, each with override's pass (null: its own material).
    void DrawRenderers(const DrawFilter& filter, std::span<const std::string> passTags, Material* override);

    // The temporary texture of id, or null; the camera target for kCameraTarget.
    RenderTexture* Target(int id) const;
    int HeldTemporaries() const { return static_cast<int>(temporaries_.size()); }
    // Gives every held temporary back.
    void ReleaseAll();

private:
    void Take(const CommandList::Command& c);
    void Release(int id);
    void Clear(const CommandList::Command& c);
    void Copy(const CommandList::Command& c);
    // A view that draws into target id over its whole size.
    CameraView ViewInto(int id, const CameraView& from) const;

    FrameRenderer& renderer_;
    const CameraView& camera_;
    std::span<const DrawItem> items_;
    RenderTexturePool& pool_;
    std::vector<std::pair<int, core::Ref<RenderTexture>>> temporaries_;
    int current_ = RenderTargetHandle::kCameraTarget;
    std::vector<DrawItem> filtered_;
};

} // namespace engine
