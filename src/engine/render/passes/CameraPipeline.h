#pragma once
// Renders one camera whose renderer lists pipeline features: the opaque objects,
// the features' passes at their frame positions, the transparent objects, the
// late passes. Cameras without features go straight to the frame renderer.
#include "core/Ref.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/passes/PipelineFeature.h"

#include <span>

namespace engine {

class FrameRenderer;
class RenderTexturePool;

class CameraPipeline {
public:
    static void Render(FrameRenderer& renderer, const CameraView& camera, std::span<const DrawItem> items,
                       std::span<const core::Ref<PipelineFeature>> features);
    // Called once after every camera of a frame has rendered.
    static void EndFrame();
    // The pool temporary pass textures come from.
    static RenderTexturePool& Temporaries();
    // How many passes ran for the last camera (diagnostics and tests).
    static int LastPassCount();
};

} // namespace engine
