/*
 * Renders one camera's items in a fixed sequence: set matrices and globals, cull, sort, open the
 * pass, submit each draw, flush the last batch, close the pass. Small dynamic meshes wait in the
 * batcher while their material stays the same; anything else first flushes that batch, so the
 * sorted order survives merging. When the screen is drawn through a keeping device, each draw also
 * carries the pixel area it can touch. The lists, matrices and batcher are members reused from one
 * Render to the next.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/DrawBatcher.h"
#include "engine/render/DrawSorter.h"
#include "engine/render/Frustum.h"
#include "engine/render/Graphics.h"
#include "engine/render/KeepingRenderDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/UniformBinder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace engine {

class FrameRenderer::Impl {
public:
    struct QueueRange {
        int min = std::numeric_limits<int>::min();
        int max = std::numeric_limits<int>::max();
    };

    void Render(const CameraView& camera, std::span<const DrawItem> items, Material* override,
                QueueRange queues, RenderStats& stats) {
        // Items without a usable mesh, material or sub-mesh count as submitted but neither as
        // culled nor drawn, so those two need not add up to the total.
        stats = {};
        stats.submitted = static_cast<int>(items.size());
        RenderDevice& device = Graphics::Device();
        // The device's counter runs on across passes, so this pass's share is the difference taken
        // after EndPass.
        const int drawsBefore = device.Stats().drawCalls;

        invertCulling_ = camera.invertCulling;
        matrices_.view = camera.view;
        matrices_.projection = camera.projection;
        // Cull and Hint both read this product, so it has to be set before either runs.
        matrices_.viewProjection = camera.projection * camera.view;
        const core::Mat4 toWorld = glm::inverse(camera.view);
        matrices_.cameraPosition = core::Vec3(toWorld[3]);
        SetCameraGlobals(toWorld);

        Cull(camera, items, queues, stats);
        SortDraws(visible_, camera.view, override, sorted_);

        const PassDesc pass = PassFor(camera);
        // A keeping device draws a screen that changed in part only where it changed,
        // so it is told what each screen draw covers.
        keeping_ = camera.target ? nullptr : dynamic_cast<KeepingRenderDevice*>(&device);
        // The pass's viewport, not the camera's, since the screen frame's offset or a texture's
        // full size may have changed it.
        viewport_ = pass.viewport;
        device.BeginPass(pass);
        for (const SortedDraw& d : sorted_)
            Submit(d, stats);
        // The last run of merged meshes is still in the batcher here; without this flush it would
        // miss the pass.
        Flush(stats);
        device.EndPass();
        stats.drawCalls = device.Stats().drawCalls - drawsBefore;
    }

private:
    // The columns of the camera-to-world matrix are its right, up and forward axes and its
    // position. The axes are normalised so that a scale in the view does not reach shaders, and w
    // is 0 for directions and 1 for the point.
    static void SetCameraGlobals(const core::Mat4& toWorld) {
        SetGlobal("camera_right", core::Vec4(glm::normalize(core::Vec3(toWorld[0])), 0.0f));
        SetGlobal("camera_up", core::Vec4(glm::normalize(core::Vec3(toWorld[1])), 0.0f));
        SetGlobal("camera_forward", core::Vec4(glm::normalize(core::Vec3(toWorld[2])), 0.0f));
        SetGlobal("camera_position", core::Vec4(core::Vec3(toWorld[3]), 1.0f));
        SetGlobal("camera_ToWorld", toWorld);
    }

    static PassDesc PassFor(const CameraView& camera) {
        PassDesc pass;
        pass.viewport = camera.viewport;
        // Screen viewports are given relative to the screen frame, so its corner is added: x = 10
        // in a frame starting at 100 becomes 110.
        if (!camera.target) {
            const RectInt frame = Graphics::ScreenFrame();
            pass.viewport.x += frame.x;
            pass.viewport.y += frame.y;
        }
        if (camera.target) {
            pass.target = camera.target->GpuTarget();
            // For a texture, a viewport without a size means all of it, which is what Blit's
            // default argument relies on.
            if (pass.viewport.width <= 0 || pass.viewport.height <= 0)
                pass.viewport = {0, 0, camera.target->Width(), camera.target->Height()};
        }
        pass.clearColor = camera.clear == ClearFlags::Color;
        // DepthOnly clears depth and keeps the colour, Color clears both, and None clears neither.
        pass.clearDepth = camera.clear != ClearFlags::None;
        pass.color = camera.clearColor;
        return pass;
    }

    void Cull(const CameraView& camera, std::span<const DrawItem> items, QueueRange queues,
              RenderStats& stats) {
        visible_.clear();
        const Frustum frustum(matrices_.viewProjection);
        for (const DrawItem& item : items) {
            // The layer is range-checked before the shift, because shifting a 32-bit value by 32
            // or more, or by a negative count, is undefined. Layer 3 passes when bit 3, value 8,
            // is set in the mask.
            const bool inMask = item.layer >= 0 && item.layer < 32 && (camera.cullingMask >> item.layer) & 1u;
            // The item's own material decides, even under an override. An item without one counts
            // as queue 0, so it can still be drawn by an override pass whose range includes 0.
            const int queue = item.material ? item.material->RenderQueue() : 0;
            const bool inQueues = queue >= queues.min && queue <= queues.max;
            if (inMask && inQueues && frustum.Intersects(item.worldBounds))
                visible_.push_back(&item);
            else
                ++stats.culled;
        }
    }

    void Submit(const SortedDraw& d, RenderStats& stats) {
        const DrawItem& item = *d.item;
        Mesh& mesh = *item.mesh;
        if (item.subMesh < 0 || item.subMesh >= mesh.SubMeshCount()) return;
        ++stats.drawn;
        const bool mergeable = mesh.IsDynamic() &&
                               mesh.VertexCount() <= static_cast<size_t>(kBatchMeshVertexLimit) &&
                               mesh.IndicesValid();
        if (mergeable) {
            // Refused when the material differs, the batch is empty or the vertices would pass the
            // limit. Flush does nothing for an empty batch, and Begin then starts a new one.
            if (!batcher_.Accepts(d.material, mesh.VertexCount())) {
                Flush(stats);
                batcher_.Begin(d.material);
            }
            batcher_.Add(mesh, item.subMesh, item.world);
            if (keeping_) batchBounds_.Encapsulate(mesh.LocalBounds().Transformed(item.world));
            return;
        }
        // Draws the waiting batch, which sorts before this item. It must also come before Hint,
        // since the flush sets and uses up area_ for its own draw.
        Flush(stats);
        const SubMesh range = mesh.GetSubMesh(item.subMesh);
        const Mesh::Buffers buffers = mesh.GpuBuffers();
        if (keeping_) Hint(mesh.LocalBounds().Transformed(item.world));
        Draw(*d.material, item.world, buffers.vertices, buffers.indices, range.indexStart, range.indexCount);
    }

    // Draws the open batch and leaves the batcher ready for Begin. The material and item count are
    // read first, because Finish ends the batch and clears its material.
    void Flush(RenderStats& stats) {
        if (batcher_.Empty()) return;
        Material* material = batcher_.CurrentMaterial();
        const int items = batcher_.Items();
        // A batch of one saved no draw, so it is not counted as batched.
        if (items > 1) stats.batched += items;
        const DrawBatcher::Geometry g = batcher_.Finish();
        if (keeping_) Hint(batchBounds_);
        batchBounds_ = {};
        // The vertices are already in world space, so the object matrix is the identity.
        Draw(*material, core::Mat4(1.0f), g.vertices, g.indices, 0, g.indexCount);
    }

    void Draw(Material& material, const core::Mat4& world, BufferId vertices, BufferId indices,
              uint32_t indexStart, uint32_t indexCount) {
        // The area is taken out before the early returns, so a draw that is skipped cannot leave
        // its hint to the next one.
        const std::optional<RectInt> area = std::exchange(area_, std::nullopt);
        if (indexCount == 0) return;
        // One mask serves both the variant lookup and the binding, so the uniforms match the
        // program that is drawn.
        const uint64_t keywords = material.KeywordMask();
        const Shader::Variant* variant = material.GetShader()->GetVariant(keywords);
        if (!variant) return;
        matrices_.objectToWorld = world;
        binder_.Bind(*variant, material, matrices_, keywords);
        DrawCall call;
        call.program = variant->program;
        call.vertices = vertices;
        call.indices = indices;
        call.indexStart = indexStart;
        call.indexCount = indexCount;
        call.state = material.State();
        // Only the call's copy of the state changes. Materials that draw both faces have nothing
        // to swap.
        if (invertCulling_ && call.state.cull != CullMode::Off)
            call.state.cull = call.state.cull == CullMode::Back ? CullMode::Front : CullMode::Back;
        call.uniforms = binder_.Uniforms();
        call.textures = binder_.Textures();
        if (keeping_ && area) keeping_->HintArea(*area);
        Graphics::Device().Draw(call);
    }

    // The screen pixels a draw of these world bounds can touch, a little wider; none
    // known for empty bounds, the whole viewport for bounds reaching behind the eye.
    void Hint(const Bounds& world) {
        if (world.Empty()) return;
        constexpr float kMargin = 2.0f;
        core::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int i = 0; i < 8; ++i) {
            const core::Vec3 corner((i & 1) ? world.max.x : world.min.x, (i & 2) ? world.max.y : world.min.y,
                                    (i & 4) ? world.max.z : world.min.z);
            const core::Vec4 clip = matrices_.viewProjection * core::Vec4(corner, 1.0f);
            // At or behind the eye the division by w would flip or blow up the corner, so the box
            // cannot be bounded by its projected corners.
            if (clip.w <= 1e-5f) {
                area_ = viewport_;
                return;
            }
            const core::Vec2 ndc(clip.x / clip.w, clip.y / clip.w);
            const core::Vec2 pixel(static_cast<float>(viewport_.x) +
                                       (ndc.x * 0.5f + 0.5f) * static_cast<float>(viewport_.width),
                                   static_cast<float>(viewport_.y) +
                                       (ndc.y * 0.5f + 0.5f) * static_cast<float>(viewport_.height));
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        // Rounded outward and cut to the viewport. In an 800 pixel wide viewport at x = 0, ndc x
        // from -0.5 to 0.5 gives pixels 200 to 600, widened to 198 and 602, a width of 404. A box
        // wholly outside ends with width or height 0, not a negative size.
        const int x0 = std::max(viewport_.x, static_cast<int>(std::floor(low.x - kMargin)));
        const int y0 = std::max(viewport_.y, static_cast<int>(std::floor(low.y - kMargin)));
        const int x1 = std::min(viewport_.x + viewport_.width, static_cast<int>(std::ceil(high.x + kMargin)));
        const int y1 =
            std::min(viewport_.y + viewport_.height, static_cast<int>(std::ceil(high.y + kMargin)));
        area_ = RectInt{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }

    // Null while drawing into a texture or without a keeping device; no hints are worked out then.
    KeepingRenderDevice* keeping_ = nullptr;
    RectInt viewport_;
    // What the next draw covers, told to the keeping device with that draw alone.
    std::optional<RectInt> area_;
    // World box of the meshes in the open batch, gathered only while keeping_ is set and emptied
    // by Flush.
    Bounds batchBounds_;
    // The camera part is set once per Render, while objectToWorld is replaced by each draw.
    DrawMatrices matrices_;
    bool invertCulling_ = false;
    // This list and sorted_ point into the caller's items, so their contents are good only during
    // the Render that filled them.
    std::vector<const DrawItem*> visible_;
    std::vector<SortedDraw> sorted_;
    DrawBatcher batcher_;
    UniformBinder binder_;
};

FrameRenderer::FrameRenderer()
    : impl_(std::make_unique<Impl>()) {}

FrameRenderer::~FrameRenderer() = default;

// The empty range stands for its defaults, the whole span of int, so no queue is left out.
void FrameRenderer::Render(const CameraView& camera, std::span<const DrawItem> items) {
    impl_->Render(camera, items, nullptr, {}, stats_);
}

// Both queue limits are inclusive.
void FrameRenderer::RenderWithOverride(const CameraView& camera, std::span<const DrawItem> items,
                                       Material& override, int minQueue, int maxQueue) {
    impl_->Render(camera, items, &override, {minQueue, maxQueue}, stats_);
}

} // namespace engine
