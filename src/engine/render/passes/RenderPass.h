#pragma once
// One extra step in a camera's frame, queued by a pipeline feature. Configure runs
// for every queued pass before any executes (it takes the pass's temporary
// textures), then Execute in queue order at the pass's event, then FrameCleanup.
#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderDevice.h"

#include <span>

namespace engine {

class CommandList;
class RenderContext;

// What a camera's frame offers its passes.
struct RenderingData {
    const CameraView* camera = nullptr;
    // Size of the camera's target (the render texture, else the viewport).
    TargetDesc cameraTarget;
    // Every item collected for the frame, before culling.
    std::span<const DrawItem> items;
};

class RenderPass {
public:
    // Frame positions: passes before kBeforeTransparents run between the opaque
    // and the transparent objects, the rest after everything.
    static constexpr int kAfterOpaques = 300;
    static constexpr int kBeforeTransparents = 450;
    static constexpr int kAfterRendering = 1000;
    static constexpr int kDefaultEvent = kAfterOpaques;

    virtual ~RenderPass() = default;

    int renderPassEvent = kDefaultEvent;

    virtual void Configure(CommandList& commands, const TargetDesc& cameraTarget) {
        (void)commands;
        (void)cameraTarget;
    }
    virtual void Execute(RenderContext& context, const RenderingData& data) = 0;
    virtual void FrameCleanup(CommandList& commands) { (void)commands; }
};

} // namespace engine
