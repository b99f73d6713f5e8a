#pragma once
// A platform with no window: tests and CI inject events into it, set its screen
// size and count the frames it presented. Rendering goes to the null device.
#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(core::IVec2 screenPixels = kDefaultScreenPixels)
        : screenPixels_(screenPixels) {}

    void PollEvents(std::vector<PlatformEvent>& out) override;
    void WaitForEvents(double /*maxSeconds*/) override {}
    core::IVec2 ScreenPixels() const override { return screenPixels_; }
    bool Minimised() const override { return minimised_; }
    void Present() override { ++presented_; }
    std::string Name() const override { return "headless"; }

    // Changes the screen size and reports it, as a resized window would.
    void Resize(core::IVec2 screenPixels);
    void SetMinimised(bool minimised);

    int PresentedFrames() const { return presented_; }

    // A phone-shaped screen at a third of the canvas.
    static constexpr core::IVec2 kDefaultScreenPixels{390, 844};

private:
    core::IVec2 screenPixels_;
    bool minimised_ = false;
    int presented_ = 0;
};

} // namespace engine
