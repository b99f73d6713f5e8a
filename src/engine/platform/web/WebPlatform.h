#pragma once
// The browser platform: the page's canvas with a WebGL 2 context (which is OpenGL
// ES 3.0), and the page's touch, mouse, key, focus and visibility events turned into
// PlatformEvents. Each touch is a finger with its own id; the mouse is one more
// finger, as on the desktop. The canvas fills the page, and the engine letterboxes
// its portrait frame in it as in a desktop window; this sizes the canvas's pixels to
// the page, with the device's pixel ratio capped so that phones with very dense
// screens keep their frame rate.
#include "engine/platform/WindowPlatform.h"

#include <vector>

namespace engine {

class WebPlatform final : public Platform {
public:
    static constexpr double kMaxPixelRatio = 2.0;

    static std::unique_ptr<WebPlatform> Open(const WindowOptions& options);
    ~WebPlatform() override;

    void PollEvents(std::vector<PlatformEvent>& out) override;
    void WaitForEvents(double /*maxSeconds*/) override {}
    core::IVec2 ScreenPixels() const override { return drawable_; }
    float PixelScale() const override { return pixelScale_; }
    bool Minimised() const override { return hidden_; }
    // The page composites what a frame drew; the count tells its readers which frames drew.
    void Present() override;
    bool PacedByDisplay() const override { return true; }
    bool CanQuit() const override { return false; }
    bool FilesInBrowser() const override { return true; }
    std::string Name() const override { return "web"; }

    // Called from the page's event handlers.
    void Queue(PlatformEvent event) { pending_.push_back(std::move(event)); }
    void UpdateSizes();
    void SetHidden(bool hidden);
    core::Vec2 PagePoint(double x, double y) const;

private:
    WebPlatform() = default;

    intptr_t context_ = 0;
    std::vector<PlatformEvent> pending_;
    core::IVec2 drawable_{1, 1};
    float pixelScale_ = 1.0f;
    bool hidden_ = false;
};

} // namespace engine
