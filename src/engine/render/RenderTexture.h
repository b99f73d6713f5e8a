#pragma once
// A texture that cameras draw into, with an optional 16-bit depth buffer and
// multisampling (resolved into the sampled texture after each pass). It can be
// bound wherever a Texture goes. Resize keeps the object; the device target is
// made again at the new size on next use.
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool depth = true, int samples = 1, std::string name = {});
    ~RenderTexture() override;

    bool HasDepth() const { return depth_; }
    int Samples() const { return samples_; }
    void SetSamples(int samples);
    void Resize(int width, int height) override;

    // Drops the device target and its contents now; the next draw makes it again.
    void Release() { FreeTarget(); }
    // Frees the depth buffer and keeps the picture, for a picture that is drawn once:
    // later draws into it, and the target made again for a new device, have no depth.
    void DropDepth();

    // The device target, made when needed.
    TargetId GpuTarget();
    TextureId GpuTexture() override;

protected:
    void FreeGpu() override;

private:
    void FreeTarget();

    bool depth_;
    int samples_;
    TargetId target_ = 0;
};

} // namespace engine
