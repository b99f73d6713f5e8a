#include "engine/render/FrameRenderer.h"

#include "engine/render/DrawBatcher.h"
#include "engine/render/DrawSorter.h"
#include "engine/render/Frustum.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/UniformBinder.h"

#include <limits>

namespace engine {

class FrameRenderer::Impl {
public:
    struct QueueRange {
        int min = std::numeric_limits<int>::min();
        int max = std::numeric_limits<int>::max();
    };

    void Render(const CameraView& camera, std::span<const DrawItem> items, Material* override,
                QueueRange queues, RenderStats& stats) {
        stats = {};
        stats.submitted = static_cast<int>(items.size());
        RenderDevice& device = Graphics::Device();
        const int drawsBefore = device.Stats().drawCalls;

        invertCulling_ = camera.invertCulling;
        matrices_.view = camera.view;
        matrices_.projection = camera.projection;
        matrices_.viewProjection = camera.projection * camera.view;
        const core::Mat4 toWorld = glm::inverse(camera.view);
        matrices_.cameraPosition = core::Vec3(toWorld[3]);
        SetCameraGlobals(toWorld);

        Cull(camera, items, queues, stats);
        SortDraws(visible_, camera.view, override, sorted_);

        device.BeginPass(PassFor(camera));
        for (const SortedDraw& d : sorted_)
            Submit(d, stats);
        Flush(stats);
        device.EndPass();
        stats.drawCalls = device.Stats().drawCalls - drawsBefore;
    }

private:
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
        if (!camera.target) {
            const RectInt frame = Graphics::ScreenFrame();
            pass.viewport.x += frame.x;
            pass.viewport.y += frame.y;
        }
        if (camera.target) {
            pass.target = camera.target->GpuTarget();
            if (pass.viewport.width <= 0 || pass.viewport.height <= 0)
                pass.viewport = {0, 0, camera.target->Width(), camera.target->Height()};
        }
        pass.clearColor = camera.clear == ClearFlags::Color;
        pass.clearDepth = camera.clear != ClearFlags::None;
        pass.color = camera.clearColor;
        return pass;
    }

    void Cull(const CameraView& camera, std::span<const DrawItem> items, QueueRange queues,
              RenderStats& stats) {
        visible_.clear();
        const Frustum frustum(matrices_.viewProjection);
        for (const DrawItem& item : items) {
            const bool inMask = item.layer >= 0 && item.layer < 32 && (camera.cullingMask >> item.layer) & 1u;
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
            if (!batcher_.Accepts(d.material, mesh.VertexCount())) {
                Flush(stats);
                batcher_.Begin(d.material);
            }
            batcher_.Add(mesh, item.subMesh, item.world);
            return;
        }
        Flush(stats);
        const SubMesh range = mesh.GetSubMesh(item.subMesh);
        const Mesh::Buffers buffers = mesh.GpuBuffers();
        Draw(*d.material, item.world, buffers.vertices, buffers.indices, range.indexStart, range.indexCount);
    }

    void Flush(RenderStats& stats) {
        if (batcher_.Empty()) return;
        Material* material = batcher_.CurrentMaterial();
        const int items = batcher_.Items();
        if (items > 1) stats.batched += items;
        const DrawBatcher::Geometry g = batcher_.Finish();
        Draw(*material, core::Mat4(1.0f), g.vertices, g.indices, 0, g.indexCount);
    }

    void Draw(Material& material, const core::Mat4& world, BufferId vertices, BufferId indices,
              uint32_t indexStart, uint32_t indexCount) {
        if (indexCount == 0) return;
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
        if (invertCulling_ && call.state.cull != CullMode::Off)
            call.state.cull = call.state.cull == CullMode::Back ? CullMode::Front : CullMode::Back;
        call.uniforms = binder_.Uniforms();
        call.textures = binder_.Textures();
        Graphics::Device().Draw(call);
    }

    DrawMatrices matrices_;
    bool invertCulling_ = false;
    std::vector<const DrawItem*> visible_;
    std::vector<SortedDraw> sorted_;
    DrawBatcher batcher_;
    UniformBinder binder_;
};

FrameRenderer::FrameRenderer()
    : impl_(std::make_unique<Impl>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Render(const CameraView& camera, std::span<const DrawItem> items) {
    impl_->Render(camera, items, nullptr, {}, stats_);
}

void FrameRenderer::RenderWithOverride(const CameraView& camera, std::span<const DrawItem> items,
                                       Material& override, int minQueue, int maxQueue) {
    impl_->Render(camera, items, &override, {minQueue, maxQueue}, stats_);
}

} // namespace engine
