/*
 * Keeps a list of textures marked in use or idle, and hands back an idle one only on an exact
 * match of size, depth and samples.
 */
#include "engine/render/RenderTexturePool.h"

namespace engine {

core::Ref<RenderTexture> RenderTexturePool::Get(int width, int height, bool depth, int samples) {
    for (Entry& e : entries_) {
        const RenderTexture& t = *e.texture;
        if (!e.inUse && t.Width() == width && t.Height() == height && t.HasDepth() == depth &&
            t.Samples() == std::max(samples, 1)) {
            // Nothing is cleared here, so an earlier picture may still be in it.
            e.inUse = true;
            e.idleFrames = 0;
            return e.texture;
        }
    }
    entries_.push_back({core::Make<RenderTexture>(width, height, depth, samples, "temporary"), true, 0});
    return entries_.back().texture;
}

void RenderTexturePool::Release(const core::Ref<RenderTexture>& texture) {
    for (Entry& e : entries_)
        if (e.texture == texture) e.inUse = false;
}

void RenderTexturePool::EndFrame() {
    for (Entry& e : entries_)
        if (!e.inUse) ++e.idleFrames;
    // With a limit of 3, a released texture goes at the fourth EndFrame in a row that finds it
    // idle.
    std::erase_if(entries_, [](const Entry& e) { return !e.inUse && e.idleFrames > kIdleFramesBeforeDrop; });
}

} // namespace engine
