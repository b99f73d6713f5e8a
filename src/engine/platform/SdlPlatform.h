#pragma once
// The desktop platform: one resizable, high-DPI, portrait window with an OpenGL ES
// 3.0 context, and SDL's events turned into PlatformEvents. Touches and the mouse
// arrive as pointers in drawable pixels from the bottom left. When the X display goes
// away the platform asks the game to close, so it ends by its own close path.
#include "engine/platform/WindowPlatform.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class SdlPlatform final : public Platform {
public:
    // Opens the window; throws PlatformError, with one line saying why, on failure.
    static std::unique_ptr<SdlPlatform> Open(const WindowOptions& options);
    ~SdlPlatform() override;

    void PollEvents(std::vector<PlatformEvent>& out) override;
    void WaitForEvents(double maxSeconds) override;
    core::IVec2 ScreenPixels() const override { return drawable_; }
    float PixelScale() const override { return pixelScale_; }
    bool Minimised() const override { return minimised_; }
    GlProcLoader GlLoader() const override;
    void Present() override;
    std::string Name() const override;

    // The window's size in points, and whether the context has multisampling.
    core::IVec2 WindowSize() const;
    int Samples() const { return samples_; }

private:
    SdlPlatform() = default;
    void UpdateSizes();
    void Translate(const void* sdlEvent, std::vector<PlatformEvent>& out);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    core::IVec2 drawable_{};
    float pixelScale_ = 1.0f;
    int samples_ = 0;
    bool minimised_ = false;
    // Whether a lost X display is noticed, and whether its close was asked for.
    bool displayWatched_ = false;
    bool lossReported_ = false;
};

} // namespace engine
