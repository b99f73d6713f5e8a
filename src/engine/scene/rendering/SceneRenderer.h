#pragma once
// Draws the loaded scenes: one walk of the trees gathers the active renderers,
// cameras and lights, the renderers give their draw items and bounds, then each
// enabled camera, lowest depth first, runs through the frame renderer. After a
// frame it tells renderers' objects when they came into or went out of every
// camera's view. Components started this frame start before anything is drawn.
#include "core/Math.h"
#include "core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/FrameRenderer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class Component;
class Light;
class Renderer;
class SceneObject;

// The camera axes that camera-facing geometry (particles, lines, trails) turns to.
struct ViewBasis {
    core::Vec3 position{0.0f};
    core::Vec3 right{1.0f, 0.0f, 0.0f};
    core::Vec3 up{0.0f, 1.0f, 0.0f};
    core::Vec3 forward{0.0f, 0.0f, 1.0f};
};

class SceneRenderer {
public:
    static SceneRenderer& Get();

    // The runner sets the drawable size in pixels whenever the window changes.
    void SetScreenPixels(core::IVec2 pixels) { screenPixels_ = pixels; }
    core::IVec2 ScreenPixels() const { return screenPixels_; }

    // The frame's drawing stage.
    void RenderFrame();
    // One camera now, into its target, with what the scenes hold at this moment.
    void RenderCamera(Camera& camera);
    // The items of every active, enabled renderer of the loaded scenes.
    void CollectDrawItems(std::vector<DrawItem>& out);

    // The camera being collected for: the lowest-depth camera of the frame, or the
    // one rendering on demand.
    const ViewBasis& Billboard() const { return billboard_; }
    void SetBillboard(const Camera& camera);

    FrameRenderer& Frame();
    // Totals of the last RenderFrame over all its cameras.
    const RenderStats& LastStats() const { return stats_; }

    SceneRenderer();
    ~SceneRenderer();

private:
    // Fills renderers_, cameras_ and lights_ in tree order, active and enabled only.
    void Gather();
    // Items of the gathered renderers, and each renderer's world bounds beside it.
    void CollectGathered(std::vector<DrawItem>& out);
    void PublishLights();
    void Draw(Camera& camera, std::span<const DrawItem> items);
    void RaiseVisibility(const std::vector<Camera*>& cameras);

    std::unique_ptr<FrameRenderer> frame_;
    core::IVec2 screenPixels_{540, 1170};
    std::vector<DrawItem> items_;
    std::vector<Renderer*> renderers_;
    std::vector<Bounds> bounds_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    // The renderers, cameras and lights of the scene manager's list with their kind,
    // as it stood at listedGeneration_.
    std::vector<std::pair<Component*, uint8_t>> drawing_;
    uint64_t listedGeneration_ = 0;
    std::vector<core::Weak<Renderer>> visible_;
    uint64_t visibilityPass_ = 0;
    RenderStats stats_;
    ViewBasis billboard_;
};

} // namespace engine
