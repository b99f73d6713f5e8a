/*
 * Draws one camera in stages around the passes its features queue, and keeps the temporary texture
 * pool, the pass queue and the last pass count in one static state. Active features fill the
 * queue, which is then copied and sorted by event. The opaque items are drawn first, then all
 * passes are configured, the early ones run, the transparent items are drawn, the late passes run
 * and all passes clean up. One render context serves the whole camera, so textures taken while
 * configuring are there in later stages. EndFrame passes the end of the frame on to the pool.
 */
#include "engine/render/passes/CameraPipeline.h"

#include "core/Statics.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/passes/CommandListPool.h"
#include "engine/render/passes/RenderContext.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct State {
    std::unique_ptr<RenderTexturePool> pool;
    PassQueue queue;
    int lastPassCount = 0;
};

State& S() {
    static State state;
    return state;
}

const core::ResetHook kReset([] { S() = {}; });

// The size and depth that passes are told to match: those of the camera's texture, or the
// viewport's size when it has none. Other fields keep their defaults.
TargetDesc TargetOf(const CameraView& camera) {
    TargetDesc desc;
    if (camera.target) {
        desc.width = camera.target->Width();
        desc.height = camera.target->Height();
        desc.depth = camera.target->HasDepth();
    } else {
        desc.width = camera.viewport.width;
        desc.height = camera.viewport.height;
    }
    return desc;
}

// Runs one recording from start to finish. The list is released only after it has executed,
// because releasing empties it.
template <class F>
void WithList(const char* name, RenderContext& context, F&& record) {
    CommandList& list = CommandListPool::Get(name);
    record(list);
    context.ExecuteCommandList(list);
    CommandListPool::Release(list);
}

} // namespace

// The pool is made on first use, also after a reset has dropped it; EndFrame does not create one
// just to end its frame.
RenderTexturePool& CameraPipeline::Temporaries() {
    if (!S().pool) S().pool = std::make_unique<RenderTexturePool>();
    return *S().pool;
}

int CameraPipeline::LastPassCount() { return S().lastPassCount; }

void CameraPipeline::EndFrame() {
    if (S().pool) S().pool->EndFrame();
}

void CameraPipeline::Render(FrameRenderer& renderer, const CameraView& camera,
                            std::span<const DrawItem> items,
                            std::span<const core::Ref<PipelineFeature>> features) {
    State& s = S();
    // Locals, since a pass may render another camera from inside its frame.
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    for (const DrawItem& item : items)
        (item.material && item.material->IsTransparent() ? transparent : opaque).push_back(item);

    RenderingData data;
    // The data and the context refer to the caller's camera and items without copying them, so
    // both must stay alive until this call returns.
    data.camera = &camera;
    data.cameraTarget = TargetOf(camera);
    data.items = items;

    s.queue.Clear();
    for (const core::Ref<PipelineFeature>& feature : features) {
        if (!feature || !feature->isActive) continue;
        // Create has to come before AddRenderPasses, as it is where a feature can make the passes
        // it queues.
        feature->EnsureCreated();
        feature->AddRenderPasses(s.queue, data);
    }
    // A copy, because a camera rendered from inside a pass clears the shared queue. The passes
    // stay owned by their features.
    std::vector<RenderPass*> passes = s.queue.Passes();
    // Stable, so passes with equal events keep the order they were queued in: A at 5, B at 3 and C
    // at 5 run as B, A, C.
    std::stable_sort(passes.begin(), passes.end(),
                     [](RenderPass* a, RenderPass* b) { return a->renderPassEvent < b->renderPassEvent; });
    s.lastPassCount = static_cast<int>(passes.size());

    renderer.Render(camera, opaque);
    RenderContext context(renderer, camera, items, Temporaries());
    for (RenderPass* pass : passes)
        WithList("configure", context, [&](CommandList& list) { pass->Configure(list, data.cameraTarget); });

    // The transparent items go over what is already drawn, so their view must not clear it.
    CameraView overlay = camera;
    overlay.clear = ClearFlags::None;
    // Relies on the sort above: it finds the first pass at or after kBeforeTransparents, and that
    // pass and the rest run after the transparent items.
    auto early = std::partition_point(passes.begin(), passes.end(), [](RenderPass* p) {
        return p->renderPassEvent < RenderPass::kBeforeTransparents;
    });
    for (auto it = passes.begin(); it != early; ++it)
        (*it)->Execute(context, data);
    if (!transparent.empty()) renderer.Render(overlay, transparent);
    for (auto it = early; it != passes.end(); ++it)
        (*it)->Execute(context, data);

    // Cleanup waits until all passes have executed, so one pass may read a temporary texture
    // another took. What is still held afterwards is given back when the context is destroyed.
    for (RenderPass* pass : passes)
        WithList("frameCleanup", context, [&](CommandList& list) { pass->FrameCleanup(list); });
}

} // namespace engine
