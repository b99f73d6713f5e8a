#include "engine/render/passes/RenderContext.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/render/Blit.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"

#include <algorithm>

namespace engine {
namespace {

core::Ref<Material>& CopyMaterialSlot() {
    static core::Ref<Material> material;
    return material;
}

const core::ResetHook kReset([] { CopyMaterialSlot().Reset(); });

Material* CopyMaterial() {
    core::Ref<Material>& slot = CopyMaterialSlot();
    if (!slot) {
        core::Ref<Shader> shader = ShaderLibrary::Find("Tarvok/Blit");
        if (!shader) return nullptr;
        slot = core::Make<Material>(shader, "pass copy");
    }
    return slot.Get();
}

} // namespace

RenderContext::RenderContext(FrameRenderer& renderer, const CameraView& camera,
                             std::span<const DrawItem> items, RenderTexturePool& pool)
    : renderer_(renderer)
    , camera_(camera)
    , items_(items)
    , pool_(pool) {}

RenderContext::~RenderContext() { ReleaseAll(); }

void RenderContext::ExecuteCommandList(const CommandList& commands) {
    for (const CommandList::Command& command : commands.Commands()) {
        std::visit(
            [&](const auto& c) {
                using C = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<C, CommandList::GetTemporary>) {
                    Take(c);
                } else if constexpr (std::is_same_v<C, CommandList::ReleaseTemporary>) {
                    Release(c.id);
                } else if constexpr (std::is_same_v<C, CommandList::SetTarget>) {
                    current_ = c.id;
                } else if constexpr (std::is_same_v<C, CommandList::ClearTarget>) {
                    Clear(c);
                } else if constexpr (std::is_same_v<C, CommandList::Copy>) {
                    Copy(c);
                } else if constexpr (std::is_same_v<C, CommandList::GlobalTexture>) {
                    ShaderGlobals::Set(c.property, core::Ref<Texture>(Target(c.source)));
                }
            },
            command);
    }
}

RenderTexture* RenderContext::Target(int id) const {
    if (id == RenderTargetHandle::kCameraTarget) return camera_.target;
    for (const auto& [held, texture] : temporaries_)
        if (held == id) return texture.Get();
    return nullptr;
}

void RenderContext::Take(const CommandList::GetTemporary& c) {
    if (Target(c.id)) Release(c.id); // asking again gives a fresh texture of the new size
    core::Ref<RenderTexture> texture =
        pool_.Get(std::max(c.desc.width, 1), std::max(c.desc.height, 1), c.desc.depth, c.desc.samples);
    texture->SetFilter(c.desc.filter);
    temporaries_.emplace_back(c.id, std::move(texture));
}

void RenderContext::Release(int id) {
    auto it =
        std::find_if(temporaries_.begin(), temporaries_.end(), [id](const auto& t) { return t.first == id; });
    if (it == temporaries_.end()) return;
    pool_.Release(it->second);
    temporaries_.erase(it);
}

void RenderContext::ReleaseAll() {
    for (const auto& [id, texture] : temporaries_)
        pool_.Release(texture);
    temporaries_.clear();
}

CameraView RenderContext::ViewInto(int id, const CameraView& from) const {
    CameraView view = from;
    if (id != RenderTargetHandle::kCameraTarget) {
        view.target = Target(id);
        view.viewport = {};
    }
    view.clear = ClearFlags::None;
    return view;
}

void RenderContext::Clear(const CommandList::ClearTarget& c) {
    if (current_ != RenderTargetHandle::kCameraTarget && !Target(current_)) return;
    CameraView view = ViewInto(current_, CameraView{});
    view.clear = c.color ? ClearFlags::Color : (c.depth ? ClearFlags::DepthOnly : ClearFlags::None);
    view.clearColor = c.clearColor;
    if (current_ == RenderTargetHandle::kCameraTarget) view.viewport = camera_.viewport;
    renderer_.Render(view, {});
}

void RenderContext::Copy(const CommandList::Copy& c) {
    RenderTexture* source = Target(c.source);
    if (!source) {
        core::Log::Warning("render pass: no texture to copy from (id {})", c.source);
        return;
    }
    Material* material = c.material ? c.material : CopyMaterial();
    if (!material) return;
    const bool toCamera = c.destination == RenderTargetHandle::kCameraTarget;
    RenderTexture* destination = toCamera ? camera_.target : Target(c.destination);
    if (!toCamera && !destination) return;
    Blit(renderer_, core::Ref<Texture>(source), destination, *material,
         toCamera && !destination ? camera_.viewport : RectInt{});
}

void RenderContext::DrawRenderers(const DrawFilter& filter, std::span<const std::string> passTags,
                                  Material* override) {
    if (std::find(passTags.begin(), passTags.end(), kForwardPassTag) == passTags.end()) return;
    filtered_.clear();
    for (const DrawItem& item : items_) {
        const bool inMask = item.layer >= 0 && item.layer < 32 && ((filter.layerMask >> item.layer) & 1u);
        const int queue = item.material ? item.material->RenderQueue() : 0;
        if (inMask && queue >= filter.minQueue && queue <= filter.maxQueue) filtered_.push_back(item);
    }
    CameraView view = ViewInto(current_, camera_);
    if (current_ == RenderTargetHandle::kCameraTarget) view.viewport = camera_.viewport;
    if (override)
        renderer_.RenderWithOverride(view, filtered_, *override, filter.minQueue, filter.maxQueue);
    else
        renderer_.Render(view, filtered_);
}

} // namespace engine
