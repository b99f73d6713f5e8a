#pragma once
// Plays the real application from a test: boots it headless on a data folder of the
// test's choosing, steps frames on a manual clock, touches the screen through the
// same path as real fingers, presses keys and saves frames as PNG. The test main
// already fails the test on any log warning or error it did not declare.
#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/TimeClock.h"
#include "engine/input/Key.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screenshot.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace driver {

// The loading picture's frame, then the interface, language, services and game data a
// frame each, then the hand-over: the first environment is current after these.
constexpr int kStartupFrames = 6;

struct DriverOptions {
    std::filesystem::path dataFolder;
    // The baked content of the release build, unless a test brings its own.
    std::filesystem::path contentFolder = TARVOK_TEST_CONTENT;
    core::IVec2 screenPixels = engine::HeadlessPlatform::kDefaultScreenPixels;
    // Frames start with drawing off; SavePng draws the one it saves.
    bool rendering = false;
    // A real GL context in an offscreen window (when there is no display), so that
    // SavePng can read frames back; otherwise no window and the null device.
    bool gl = false;
    // Empty: the machine's locale.
    std::string locale = "en_us";
    // Off, a fresh data folder opens the home as a returning player's would; on, it
    // starts with the first-start tutorial's battle, as a new install does.
    bool tutorials = false;
    // Set, the sound device the game plays into (a loopback device a test can hear);
    // otherwise silence.
    std::function<std::unique_ptr<engine::AudioDevice>()> audio;
};

class GameDriver {
public:
    // Finds a named element on screen and gives its centre in screen pixels.
    using ElementLocator = std::function<std::optional<core::Vec2>(std::string_view name)>;

    explicit GameDriver(DriverOptions options);
    ~GameDriver();

    app::Application& App() const { return *app_; }
    engine::Engine& Engine() const { return app_->GetEngine(); }
    engine::Platform& Platform() const { return Engine().GetPlatform(); }
    engine::ManualClock& Clock() const { return *clock_; }

    // Runs frames, moving the clock one frame period before each.
    void Step(int frames = 1);
    // Runs frames for about this long.
    void StepFor(double seconds);
    // Runs frames until the condition holds, asking it before each frame, for at most
    // this long; false when it still does not hold then.
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    // Moves every clock without running a frame, as a stalled or sleeping device would.
    void Advance(double seconds);

    // Positions are pixels of the game's screen (the portrait frame in the window) from
    // the bottom left, as touches report them.
    // A tap goes down in one frame and lifts in the next.
    void Tap(core::Vec2 position);
    // Goes down at the first point, moves through the rest one frame each, lifts at the last.
    void Drag(std::span<const core::Vec2> path);
    // The mouse moves there with no button held, then its wheel turns by these notches
    // (y > 0 towards the player) in one frame.
    void Wheel(core::Vec2 position, core::Vec2 notches);
    // One finger event at a point of the game's screen, which may lie on the window's
    // border around it; the frame it lands in is not run.
    void Finger(engine::PlatformEventKind kind, core::Vec2 position);
    void PressKey(engine::Key key);
    void PressBack() { PressKey(engine::Key::Back); }

    // Taps the named element through the real input path; by default the locator
    // looks for a shown element of that name in the active GUI. Fails the test when
    // the element is not on screen.
    void SetElementLocator(ElementLocator locator) { locator_ = std::move(locator); }
    bool TapElement(std::string_view name);

    // Draws one frame and reads it back; empty when the render device cannot read,
    // as the null device cannot.
    engine::Image CaptureFrame();
    // Draws one frame and writes it as PNG; false (and a test failure) when it
    // cannot be read back or written.
    bool SavePng(const std::filesystem::path& file);

private:
    void Push(engine::PlatformEvent event);

    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<app::Application> app_;
    ElementLocator locator_;
};

} // namespace driver
