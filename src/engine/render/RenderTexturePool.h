#pragma once
// Temporary render targets for passes within a frame, reused by size: filters
// and thumbnails take one, draw, and give it back. Targets unused for a few
// frames are dropped.
#include "engine/render/RenderTexture.h"

#include <vector>

namespace engine {

class RenderTexturePool {
public:
    static constexpr int kIdleFramesBeforeDrop = 3;

    core::Ref<RenderTexture> Get(int width, int height, bool depth = false, int samples = 1);
    void Release(const core::Ref<RenderTexture>& texture);
    // Called once a frame; drops targets idle for too long.
    void EndFrame();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        core::Ref<RenderTexture> texture;
        bool inUse = false;
        int idleFrames = 0;
    };
    std::vector<Entry> entries_;
};

} // namespace engine
