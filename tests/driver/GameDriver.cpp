/*
 * Boots the application on a manual clock and plays it by putting events into the platform, then
 * running frames that take them in. Every input helper goes through Push, and all but Finger then
 * call Step, which moves the clock by one period and runs one frame. The timed waits and the frame
 * capture also go through Step, so saving a picture moves the game on by a frame.
 */
#include "driver/GameDriver.h"

#include "driver/ElementLocator.h"
#include "engine/assets/Resources.h"
#include "engine/platform/WindowFit.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace driver {

namespace {

// Down, move and up carry the same id so that they make one touch. The game numbers touches
// itself: the tests see this finger as 0.
constexpr int64_t kDriverFinger = 4242;

} // namespace

GameDriver::GameDriver(DriverOptions options) {
    auto clock = std::make_unique<engine::ManualClock>();
    // Kept before the move below gives the clock away; clock_ only borrows it.
    clock_ = clock.get();
    app::BootOptions boot;
    boot.dataFolder = options.dataFolder;
    boot.contentFolder = options.contentFolder;
    boot.headless = !options.gl;
    if (options.gl) {
        // The last argument 0 keeps a value already set in the environment. Both variables must be
        // in place before Boot.
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The software rasteriser's worker threads upset the leak checker at exit.
        setenv("LP_NUM_THREADS", "0", 0);
    }
    if (options.gl) boot.window = options.screenPixels;
    boot.headlessScreen = options.screenPixels;
    boot.clock = std::move(clock);
    boot.locale = options.locale;
    boot.tutorials = options.tutorials;
    if (options.audio) boot.audioDevice = options.audio();
    app_ = app::Application::Boot(std::move(boot));
    // Engine() goes through app_, so this has to follow Boot.
    Engine().SetRendering(options.rendering);
    locator_ = LocateElement;
}

GameDriver::~GameDriver() = default;

void GameDriver::Step(int frames) {
    const double period = 1.0 / Engine().FramesPerSecond();
    for (int i = 0; i < frames && !Engine().Closed(); ++i) {
        // Files asked for in one frame are read by the next, however loaded the machine
        // is, so a test's frames mean the same everywhere.
        App().GetResources().WaitForReads();
        clock_->Advance(period);
        Engine().RunFrame();
    }
}

void GameDriver::StepFor(double seconds) {
    // At 60 frames a second 0.1 s gives 6 frames; 0.001 s rounds to 0 and is raised to 1.
    Step(std::max(1, int(std::lround(seconds * Engine().FramesPerSecond()))));
}

bool GameDriver::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double period = 1.0 / Engine().FramesPerSecond();
    for (double t = 0.0; t < seconds; t += period) {
        if (condition()) return true;
        Step();
    }
    // The last frame may have met the condition. With zero seconds no frame runs and this is the
    // only check.
    return condition();
}

void GameDriver::Advance(double seconds) { clock_->Advance(seconds); }

void GameDriver::Push(engine::PlatformEvent event) {
    // The window reports positions in its own pixels; the game's screen is the frame in it.
    const engine::RectInt frame = engine::PortraitFrame(Platform().ScreenPixels());
    using Kind = engine::PlatformEventKind;
    // In a 1000x800 window the frame starts at x = 315, so (100, 200) becomes (415, 200). Keys and
    // the wheel pass unshifted.
    if (event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp ||
        event.kind == Kind::PointerHover)
        event.position += core::Vec2(frame.x, frame.y);
    Platform().Inject(std::move(event));
}

void GameDriver::Tap(core::Vec2 position) {
    Push(engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerDown, kDriverFinger, position));
    Step();
    Push(engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerUp, kDriverFinger, position));
    Step();
}

void GameDriver::Finger(engine::PlatformEventKind kind, core::Vec2 position) {
    Push(engine::PlatformEvent::Pointer(kind, kDriverFinger, position));
}

void GameDriver::Drag(std::span<const core::Vec2> path) {
    if (path.empty()) return;
    Push(engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerDown, kDriverFinger, path.front()));
    Step();
    // The first point went with the press, so three points take four frames: down, two moves, up.
    // A single point acts as a tap.
    for (size_t i = 1; i < path.size(); ++i) {
        Push(engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerMove, kDriverFinger, path[i]));
        Step();
    }
    Push(engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerUp, kDriverFinger, path.back()));
    Step();
}

void GameDriver::Wheel(core::Vec2 position, core::Vec2 notches) {
    // The wheel event is given no position, so the hover before it sets the place; both land in
    // the same frame.
    Push(engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerHover,
                                        engine::PlatformEvent::kMouseSource, position));
    Push(engine::PlatformEvent::WheelEvent(notches));
    Step();
}

void GameDriver::PressKey(engine::Key key) {
    Push(engine::PlatformEvent::KeyEvent(key, true));
    Step();
    Push(engine::PlatformEvent::KeyEvent(key, false));
    Step();
}

bool GameDriver::TapElement(std::string_view name) {
    if (!locator_) {
        // ADD_FAILURE does not stop the test, so the result lets the caller do so.
        ADD_FAILURE() << "no element locator: cannot tap '" << name << "'";
        return false;
    }
    const std::optional<core::Vec2> where = locator_(name);
    if (!where) {
        ADD_FAILURE() << "no element '" << name << "' on screen";
        return false;
    }
    Tap(*where);
    return true;
}

engine::Image GameDriver::CaptureFrame() {
    const bool rendering = Engine().Rendering();
    engine::Image image;
    // Read before the frame is shown: after a swap the back buffer is undefined.
    const core::Token token = Engine().OnBeforePresent().Connect([&] {
        const core::IVec2 screen = Engine().ScreenPixels();
        image = engine::CaptureScreen({0, 0, screen.x, screen.y});
    });
    Engine().SetRendering(true);
    Step();
    Engine().SetRendering(rendering);
    // The handler holds references to this call's locals and must be gone before they are.
    Engine().OnBeforePresent().Disconnect(token);
    return image;
}

bool GameDriver::SavePng(const std::filesystem::path& file) {
    const engine::Image image = CaptureFrame();
    if (image.rgba.empty()) {
        ADD_FAILURE() << "the render device cannot read back the frame for " << file;
        return false;
    }
    std::string error;
    // Qualified because the plain name would find this member function first.
    if (!engine::SavePng(image, file, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

} // namespace driver
