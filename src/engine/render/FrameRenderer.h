#pragma once
// Draws a list of items for one camera: culls by layer mask and frustum, sorts
// opaque items by state then front to back and transparent ones back to front by
// queue and depth (ties keep the order given), merges runs of small dynamic
// meshes with one material into one draw, and flushes only when state changes.
#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderDevice.h"

#include <memory>
#include <span>

namespace engine {

class Material;

struct RenderStats {
    int submitted = 0;
    int culled = 0;
    int drawn = 0;     // items that reached a draw
    int drawCalls = 0; // device draws issued
    int batched = 0;   // items merged into a shared draw
};

class FrameRenderer {
public:
    // Meshes at or below this many vertices, marked dynamic, may be merged.
    static constexpr int kBatchMeshVertexLimit = 1024;

    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Sets the camera globals, opens the pass (clearing as asked), draws, closes.
    void Render(const CameraView& camera, std::span<const DrawItem> items);
    // Draws the items whose own material's queue lies in [minQueue, maxQueue] with
    // one material in place of theirs; by default the opaque ones (thumbnails,
    // depth and mask passes).
    void RenderWithOverride(const CameraView& camera, std::span<const DrawItem> items, Material& override,
                            int minQueue = 0, int maxQueue = kOpaqueQueueEnd);

    static constexpr int kOpaqueQueueEnd = 2500;

    const RenderStats& LastStats() const { return stats_; }

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    RenderStats stats_;
};

} // namespace engine
