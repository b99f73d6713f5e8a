#include "engine/scene/rendering/SceneRenderer.h"

#include "core/Statics.h"
#include "engine/render/Frustum.h"
#include "engine/render/passes/CameraPipeline.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/HookCalls.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/Light.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "engine/scene/rendering/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

std::unique_ptr<SceneRenderer>& Instance() {
    static std::unique_ptr<SceneRenderer> instance;
    return instance;
}

const core::ResetHook kReset([] { Instance().reset(); });

void Add(RenderStats& total, const RenderStats& s) {
    total.submitted += s.submitted;
    total.culled += s.culled;
    total.drawn += s.drawn;
    total.drawCalls += s.drawCalls;
    total.batched += s.batched;
}

// What the gathering walk does with a component, decided once per type.
enum class Kind : uint8_t { Other, Renderer, Camera, Light };
Kind KindOf(const Component& c) {
    if (dynamic_cast<const Renderer*>(&c)) return Kind::Renderer;
    if (dynamic_cast<const Camera*>(&c)) return Kind::Camera;
    if (dynamic_cast<const Light*>(&c)) return Kind::Light;
    return Kind::Other;
}
using KindMemo = TypeMemo<Kind, &KindOf>;
using IsMeshRenderer = TypeAnswers<MeshRenderer>;

} // namespace

SceneRenderer& SceneRenderer::Get() {
    if (!Instance()) Instance() = std::make_unique<SceneRenderer>();
    return *Instance();
}

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

FrameRenderer& SceneRenderer::Frame() {
    if (!frame_) frame_ = std::make_unique<FrameRenderer>();
    return *frame_;
}

void SceneRenderer::Gather() {
    renderers_.clear();
    cameras_.clear();
    lights_.clear();
    // Depth first in tree order, as a scene-wide component search finds them. The
    // renderers, cameras and lights among the scene manager's list are picked out
    // again only when the tree's shape changes.
    if (listedGeneration_ != SceneManager::TreeGeneration()) {
        drawing_.clear();
        for (Component* c : SceneManager::Get().ListedComponents())
            if (Kind kind = KindMemo::Of(*c); kind != Kind::Other)
                drawing_.emplace_back(c, static_cast<uint8_t>(kind));
        listedGeneration_ = SceneManager::TreeGeneration();
    }
    for (const auto& [c, kind] : drawing_) {
        if (!c->IsActiveAndEnabled()) continue;
        switch (static_cast<Kind>(kind)) {
        case Kind::Renderer:
            renderers_.push_back(static_cast<Renderer*>(c));
            break;
        case Kind::Camera:
            cameras_.push_back(static_cast<Camera*>(c));
            break;
        case Kind::Light:
            lights_.push_back(static_cast<Light*>(c));
            break;
        case Kind::Other:
            break;
        }
    }
}

void SceneRenderer::CollectGathered(std::vector<DrawItem>& out) {
    bounds_.clear();
    bounds_.reserve(renderers_.size());
    for (Renderer* r : renderers_) {
        const size_t first = out.size();
        r->CollectDrawItems(out);
        // A mesh renderer's items carry the world bounds of its mesh's pieces already,
        // so the visibility pass need not transform them again.
        if (out.size() > first && IsMeshRenderer::Of(*r)) {
            Bounds whole = out[first].worldBounds;
            for (size_t i = first + 1; i < out.size(); ++i)
                whole.Encapsulate(out[i].worldBounds);
            bounds_.push_back(whole);
        } else {
            bounds_.push_back(r->WorldBounds());
        }
    }
}

void SceneRenderer::CollectDrawItems(std::vector<DrawItem>& out) {
    Gather();
    CollectGathered(out);
}

void SceneRenderer::PublishLights() {
    bool seen[3] = {false, false, false};
    for (Light* light : lights_) {
        const int kind = static_cast<int>(light->kind);
        if (seen[kind]) continue;
        seen[kind] = true;
        light->Publish();
    }
}

void SceneRenderer::RenderFrame() {
    SceneManager::Get().RunStarts();
    Gather();
    PublishLights();
    std::vector<Camera*> cameras = cameras_;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (!cameras.empty()) SetBillboard(*cameras.front());
    items_.clear();
    CollectGathered(items_);
    stats_ = {};
    for (Camera* camera : cameras) {
        Draw(*camera, items_);
        Add(stats_, Frame().LastStats());
    }
    CameraPipeline::EndFrame();
    RaiseVisibility(cameras);
    items_.clear();
}

void SceneRenderer::SetBillboard(const Camera& camera) {
    const SceneObject& o = camera.Owner();
    billboard_ = {o.Position(), o.Right(), o.Up(), o.Forward()};
}

void SceneRenderer::RenderCamera(Camera& camera) {
    SetBillboard(camera);
    std::vector<DrawItem> items;
    CollectDrawItems(items);
    Draw(camera, items);
}

void SceneRenderer::Draw(Camera& camera, std::span<const DrawItem> items) {
    // The hook may move the camera or change its matrices, so the view is read after it.
    if (camera.onPreRender) camera.onPreRender(camera);
    if (camera.renderFeatures.empty())
        Frame().Render(camera.View(), items);
    else
        CameraPipeline::Render(Frame(), camera.View(), items, camera.renderFeatures);
    if (camera.onPostRender) camera.onPostRender(camera);
}

void SceneRenderer::RaiseVisibility(const std::vector<Camera*>& cameras) {
    std::vector<std::pair<Frustum, uint32_t>> views;
    for (Camera* c : cameras)
        views.emplace_back(Frustum(c->ProjectionMatrix() * c->ViewMatrix()), c->cullingMask);
    std::vector<core::Ref<Renderer>> changed;
    const uint64_t pass = ++visibilityPass_;
    // The list of visible renderers changes only where visibility does: with thousands
    // of shots in view, it is not built again each frame.
    for (size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* r = renderers_[i];
        // Seen in the last pass, so listed already.
        const bool listed = r->visible_ && r->visibilityPass_ + 1 == pass;
        r->visibilityPass_ = pass;
        const Bounds& bounds = bounds_[i];
        const uint32_t bit = r->Owner().LayerBit();
        const bool seen = std::any_of(views.begin(), views.end(), [&](const auto& v) {
            return (v.second & bit) != 0 && v.first.Intersects(bounds);
        });
        if (seen != r->visible_) changed.emplace_back(r);
        if (seen && !listed) visible_.emplace_back(r);
        r->visible_ = seen;
    }
    // Stamped above means still drawing, and it stays listed while seen; renderers that
    // stopped drawing altogether leave the view too.
    std::erase_if(visible_, [&](const core::Weak<Renderer>& w) {
        Renderer* r = w.Get();
        if (!r) return true;
        if (r->visibilityPass_ == pass) return !r->visible_;
        if (r->visible_) {
            r->visible_ = false;
            changed.emplace_back(r);
        }
        return true;
    });
    for (const core::Ref<Renderer>& r : changed)
        if (SceneObject* owner = r->OwnerOrNull()) HookCalls::VisibilityChanged(*owner, r->visible_);
}

} // namespace engine
