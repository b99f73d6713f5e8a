/*
 * Carries out recorded commands and filtered draws for one camera, turning ids into textures as it
 * goes. Temporaries taken by one list stay held for later lists and draws until released, and the
 * destructor returns the rest to the pool. The current target likewise carries over from one list
 * to the next. Clears and draws go through the frame renderer, and copies through a blit with the
 * command's material or a shared default one.
 */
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

// Makes the shared copy material when first needed. If the shader is not found the slot stays
// empty, so the next copy looks again.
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
    using Op = CommandList::Op;
    for (const CommandList::Command& c : commands.Commands()) {
        switch (c.op) {
        case Op::GetTemporary:
            Take(c);
            break;
        case Op::ReleaseTemporary:
            Release(c.id);
            break;
        case Op::SetTarget:
            current_ = c.id;
            break;
        case Op::ClearTarget:
            Clear(c);
            break;
        case Op::Copy:
            Copy(c);
            break;
        case Op::GlobalTexture:
            ShaderGlobals::Set(c.id, core::Ref<Texture>(Target(c.other)));
            break;
        }
    }
}

// Null has two meanings: for the camera target, that the camera has no texture; for another id,
// that nothing is held under it. Clear and Copy tell the two apart by checking the id as well.
RenderTexture* RenderContext::Target(int id) const {
    if (id == RenderTargetHandle::kCameraTarget) return camera_.target;
    for (const auto& [held, texture] : temporaries_)
        if (held == id) return texture.Get();
    return nullptr;
}

void RenderContext::Take(const CommandList::Command& c) {
    // Releasing first also keeps each id in the list at most once, which the lookups by first
    // match depend on.
    if (Target(c.id)) Release(c.id); // asking again gives a fresh texture of the new size
    // Sizes below 1 are raised, so 0x0 asks the pool for 1x1.
    core::Ref<RenderTexture> texture =
        pool_.Get(std::max(c.desc.width, 1), std::max(c.desc.height, 1), c.desc.depth, c.desc.samples);
    // The pool is not told the filter when asked, so it is set on each texture taken.
    texture->SetFilter(c.desc.filter);
    temporaries_.emplace_back(c.id, std::move(texture));
}

void RenderContext::Release(int id) {
    auto it =
        std::find_if(temporaries_.begin(), temporaries_.end(), [id](const auto& t) { return t.first == id; });
    if (it == temporaries_.end()) return;
    // Given to the pool before the erase, which destroys the entry the iterator points to.
    pool_.Release(it->second);
    temporaries_.erase(it);
}

void RenderContext::ReleaseAll() {
    for (const auto& [id, texture] : temporaries_)
        pool_.Release(texture);
    temporaries_.clear();
}

// For a temporary the viewport is emptied, as the camera's rectangle does not apply to another
// texture. Clearing is turned off, so a draw adds to what the target holds unless the caller sets
// it again.
CameraView RenderContext::ViewInto(int id, const CameraView& from) const {
    CameraView view = from;
    if (id != RenderTargetHandle::kCameraTarget) {
        view.target = Target(id);
        view.viewport = {};
    }
    view.clear = ClearFlags::None;
    return view;
}

void RenderContext::Clear(const CommandList::Command& c) {
    // Without this, an id with no texture would give a view with a null target, which is how a
    // camera without a texture looks.
    if (current_ != RenderTargetHandle::kCameraTarget && !Target(current_)) return;
    CameraView view = ViewInto(current_, CameraView{});
    view.clear = c.clearColor ? ClearFlags::Color : (c.clearDepth ? ClearFlags::DepthOnly : ClearFlags::None);
    view.clearColor = c.color;
    if (current_ == RenderTargetHandle::kCameraTarget) view.viewport = camera_.viewport;
    // No items are passed, so the view's clear is the only work asked for.
    renderer_.Render(view, {});
}

void RenderContext::Copy(const CommandList::Command& c) {
    RenderTexture* source = Target(c.id);
    // This is also reached when the source is the camera target and the camera has no texture, as
    // there is then nothing to sample.
    if (!source) {
        core::Log::Warning("render pass: no texture to copy from (id {})", c.id);
        return;
    }
    Material* material = c.material ? c.material : CopyMaterial();
    if (!material) return;
    const bool toCamera = c.other == RenderTargetHandle::kCameraTarget;
    RenderTexture* destination = toCamera ? camera_.target : Target(c.other);
    // A null destination is accepted only for the camera itself; a temporary that is not held
    // skips the copy.
    if (!toCamera && !destination) return;
    // The viewport matters only when the camera has no texture to take the size from; otherwise an
    // empty rectangle is passed.
    Blit(renderer_, core::Ref<Texture>(source), destination, *material,
         toCamera && !destination ? camera_.viewport : RectInt{});
}

void RenderContext::DrawRenderers(const DrawFilter& filter, std::span<const std::string> passTags,
                                  Material* override) {
    // Without the one tag that shaders here carry, no item could match, so nothing is drawn.
    if (std::find(passTags.begin(), passTags.end(), kForwardPassTag) == passTags.end()) return;
    // Emptied and refilled on each call, which keeps the vector's memory for the next draw.
    filtered_.clear();
    for (const DrawItem& item : items_) {
        // The range is checked before the shift, which is undefined for negative counts or counts
        // of 32 and up. With a mask of 4, layer 2 passes, as 4 >> 2 is 1, and layer 1 does not.
        const bool inMask = item.layer >= 0 && item.layer < 32 && ((filter.layerMask >> item.layer) & 1u);
        // An item without a material counts as queue 0, so a filter starting above 0 leaves it
        // out.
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
