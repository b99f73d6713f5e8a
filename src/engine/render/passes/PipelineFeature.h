#pragma once
// A feature of the camera pipeline: for every camera that lists it, and every
// frame, it queues extra passes. The pipeline calls Create once, before the
// feature's first frame; the feature owns its passes and reuses them.
#include "core/Ref.h"
#include "engine/render/passes/RenderPass.h"

#include <vector>

namespace engine {

// The passes queued for one camera's frame, in order.
class PassQueue {
public:
    void EnqueuePass(RenderPass& pass) { passes_.push_back(&pass); }
    const std::vector<RenderPass*>& Passes() const { return passes_; }
    void Clear() { passes_.clear(); }

private:
    std::vector<RenderPass*> passes_;
};

class PipelineFeature : public core::Object {
public:
    bool isActive = true;

    // Runs Create the first time only.
    void EnsureCreated() {
        if (created_) return;
        created_ = true;
        Create();
    }

    virtual void Create() = 0;
    virtual void AddRenderPasses(PassQueue& renderer, const RenderingData& data) = 0;

private:
    bool created_ = false;
};

} // namespace engine
