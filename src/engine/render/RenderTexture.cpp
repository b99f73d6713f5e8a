/*
 * Keeps only a description on the CPU side and makes the device target from it on demand. Changing
 * the size or sample count frees the target and leaves the next GpuTarget call to rebuild it, so
 * the picture is lost at that point.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Graphics.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, bool depth, int samples, std::string name)
    : Texture(width, height, TextureFormat::Rgba8, std::move(name))
    , depth_(depth)
    , samples_(std::max(samples, 1)) {
    // The image lives on the device only: no CPU copy, not even its capacity.
    std::vector<uint8_t>().swap(EditPixels());
}

RenderTexture::~RenderTexture() { FreeTarget(); }

void RenderTexture::SetSamples(int samples) {
    samples = std::max(samples, 1);
    if (samples == samples_) return;
    samples_ = samples;
    FreeTarget();
}

void RenderTexture::Resize(int width, int height) {
    if (width == Width() && height == Height()) return;
    FreeTarget();
    MutableDesc().width = std::max(width, 0);
    MutableDesc().height = std::max(height, 0);
}

TargetId RenderTexture::GpuTarget() {
    // After a device change the stored handles belong to the old device, so they are forgotten
    // rather than destroyed.
    if (!CurrentEpoch()) {
        target_ = 0;
        gpu_ = 0;
        MarkEpoch();
    }
    if (!target_) {
        TargetDesc desc{Width(), Height(), depth_, samples_, Filter()};
        target_ = Graphics::Device().CreateTarget(desc, gpu_);
    }
    return target_;
}

TextureId RenderTexture::GpuTexture() {
    // Run first because this is what fills gpu_.
    GpuTarget();
    return gpu_;
}

void RenderTexture::DropDepth() {
    if (!depth_) return;
    depth_ = false;
    if (target_ && CurrentEpoch()) Graphics::Device().DropTargetDepth(target_);
}

void RenderTexture::FreeGpu() { FreeTarget(); }

void RenderTexture::FreeTarget() {
    // Only a handle of the current epoch is destroyed; an old number might name another target on
    // the new device.
    if (target_ && CurrentEpoch()) Graphics::Device().DestroyTarget(target_);
    target_ = 0;
    gpu_ = 0;
}

} // namespace engine
